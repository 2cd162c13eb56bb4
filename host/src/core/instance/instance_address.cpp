/*
 * Builds the socket address from a key and a user id, and refuses a name that does not fit instead
 * of cutting it short.
 */
#include "instance/instance_address.hpp"

#include <cstddef>
#include <cstring>

namespace kestrova {

Result<InstanceAddress> instance_address(std::string_view key, uid_t uid) {
  if (key.empty()) {
    return Error{"Single-instance key must not be empty"};
  }
  const std::string name = std::string(key) + "." + std::to_string(uid);
  InstanceAddress result;
  // One byte of sun_path is the leading NUL; abstract names need no terminator.
  const std::size_t capacity = sizeof(result.address.sun_path) - 1;
  if (name.size() > capacity) {
    return Error{"Single-instance key is too long: the socket name allows " +
                 std::to_string(capacity) + " bytes including the user id"};
  }
  result.address.sun_family = AF_UNIX;
  result.address.sun_path[0] = '\0';
  std::memcpy(&result.address.sun_path[1], name.data(), name.size());
  // The length, not a terminator, ends an abstract name: key "app" with uid 1000 gives 8 name
  // bytes, so the length is the offset of sun_path plus 9.
  result.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return result;
}

}  // namespace kestrova

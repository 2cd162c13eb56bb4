/*
 * Asks the kernel, through SO_PEERCRED, for the credentials it recorded for the peer of a
 * connected Unix socket, and returns only the user id.
 */
#include "instance/peer_uid.hpp"

#include <sys/socket.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace kestrova {

Result<uid_t> peer_uid(int connected_socket) {
  ucred credentials{};
  socklen_t length = sizeof(credentials);
  if (::getsockopt(connected_socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
    return Error{"Cannot read the peer's credentials: " + std::generic_category().message(errno)};
  }
  return credentials.uid;
}

}  // namespace kestrova

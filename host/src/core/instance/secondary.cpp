#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "instance/single_instance.hpp"

namespace kestrova {
namespace {

// A primary whose queue is full and that never reads must not hold a later
// copy forever.
constexpr timeval kSendTimeout{5, 0};

Error send_failure(int error_number) {
  return Error{"Hand-over to the running copy failed: " +
               std::generic_category().message(error_number)};
}

}  // namespace

Status Secondary::hand_over(const Handover& handover) {
  if (!connection_.valid()) {
    return Error{"Hand-over already sent; the connection is closed"};
  }
  const UniqueFd connection = std::move(connection_);
  if (::setsockopt(connection.get(), SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout,
                   sizeof(kSendTimeout)) != 0) {
    return send_failure(errno);
  }
  const std::string message = encode_handover(handover);
  if (message.size() > kMaxHandoverMessageBytes) {
    return Error{"Hand-over message too large: " + std::to_string(message.size()) +
                 " bytes, at most " + std::to_string(kMaxHandoverMessageBytes)};
  }
  std::size_t sent = 0;
  while (sent < message.size()) {
    const ssize_t count =
        ::send(connection.get(), message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return send_failure(errno);
    }
    sent += static_cast<std::size_t>(count);
  }
  // End of message: the primary reads until the connection is shut.
  if (::shutdown(connection.get(), SHUT_WR) != 0) {
    return send_failure(errno);
  }
  return ok_status();
}

}  // namespace kestrova

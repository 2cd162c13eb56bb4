/*
 * Decides whether this process is the first copy for a key or a later one, using a Unix socket
 * address made from the key and the user. Whoever binds the address gets a Primary with the
 * listening socket; a later copy connects to it, checks who owns the other end, and gets a
 * Secondary with the connection. A refused connection starts the whole round again, since the
 * holder may be starting or gone.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#include "instance/instance_address.hpp"
#include "instance/peer_uid.hpp"
#include "instance/single_instance.hpp"

namespace kestrova {
namespace {

// Between the first copy's bind and listen, or right after it exited, a
// connect is refused; a few short retries settle who owns the key.
constexpr int kClaimAttempts = 5;
// Multiplied by the attempt number: 20, 40, 60, 80 and 100 ms, so 300 ms in all before giving up.
constexpr std::chrono::milliseconds kClaimRetryPause{20};

Error socket_failure(std::string_view what, int error_number) {
  return Error{"Single-instance " + std::string(what) +
               " failed: " + std::generic_category().message(error_number)};
}

}  // namespace

Result<Acquired> acquire(std::string_view key) {
  const uid_t uid = ::geteuid();
  const Result<InstanceAddress> address = instance_address(key, uid);
  if (!address) {
    return Error{address.error()};
  }
  for (int attempt = 1; attempt <= kClaimAttempts; ++attempt) {
    UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener.valid()) {
      return socket_failure("socket", errno);
    }
    // The kernel lets just one socket bind the address, which settles the race between copies
    // started together.
    if (::bind(listener.get(), address.value().as_sockaddr(), address.value().length) == 0) {
      if (::listen(listener.get(), SOMAXCONN) != 0) {
        return socket_failure("listen", errno);
      }
      return Acquired(std::in_place_type<Primary>, Primary(std::move(listener)));
    }
    // An address in use is the one failure that leads on to connecting.
    if (errno != EADDRINUSE) {
      return socket_failure("bind", errno);
    }

    UniqueFd connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!connection.valid()) {
      return socket_failure("socket", errno);
    }
    if (::connect(connection.get(), address.value().as_sockaddr(), address.value().length) == 0) {
      // Anyone may bind an abstract name; hand over only to our own user.
      const Result<uid_t> owner = peer_uid(connection.get());
      if (!owner) {
        return Error{owner.error()};
      }
      if (owner.value() != uid) {
        return Error{"The single-instance key is held by another user (uid " +
                     std::to_string(owner.value()) + ")"};
      }
      return Acquired(std::in_place_type<Secondary>, Secondary(std::move(connection)));
    }
    // These three may pass, so they lead to a fresh bind and connect with new sockets.
    if (errno != ECONNREFUSED && errno != EAGAIN && errno != EINTR) {
      return socket_failure("connect", errno);
    }
    std::this_thread::sleep_for(kClaimRetryPause * attempt);
  }
  return Error{"The running copy did not answer on the single-instance socket after " +
               std::to_string(kClaimAttempts) + " attempts"};
}

}  // namespace kestrova

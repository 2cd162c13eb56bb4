#pragma once
// The rendezvous point of the copies of one application for one user: a Linux
// abstract Unix socket. It has no file to clean up, and the kernel frees the
// name the moment its owner exits, even after kill -9.

#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>

#include <string>
#include <string_view>

#include "result.hpp"

namespace kestrova {

struct InstanceAddress {
  sockaddr_un address{};
  socklen_t length = 0;

  [[nodiscard]] const sockaddr* as_sockaddr() const {
    // The sockets API takes every address family through this common view.
    return reinterpret_cast<const sockaddr*>(&address);
  }
};

// The abstract name is key + "." + uid (behind the leading NUL that marks an
// abstract socket); fails when the key is empty or the name does not fit.
Result<InstanceAddress> instance_address(std::string_view key, uid_t uid);

}  // namespace kestrova

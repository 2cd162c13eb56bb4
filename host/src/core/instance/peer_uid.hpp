#pragma once
// Who is at the other end of a connected Unix socket.

#include <sys/types.h>

#include "result.hpp"

namespace kestrova {

// The effective user id the peer had when it connected (or listened).
Result<uid_t> peer_uid(int connected_socket);

}  // namespace kestrova

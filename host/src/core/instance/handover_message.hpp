#pragma once
// What a later copy sends the first: its arguments and working folder, as one
// JSON object {"args": [text...], "working_dir": text}, ended by closing the
// connection.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace kestrova {

struct Handover {
  std::vector<std::string> args;
  std::string working_dir;

  bool operator==(const Handover&) const = default;
};

// Upper bound of one encoded message; the first copy refuses anything longer.
inline constexpr std::size_t kMaxHandoverMessageBytes = std::size_t{64} * 1024;

// Bytes that are not valid UTF-8 (possible in Linux arguments and paths) are
// replaced by U+FFFD, since the message is JSON text.
std::string encode_handover(const Handover& handover);
Result<Handover> decode_handover(std::string_view message);

}  // namespace kestrova

#pragma once
// Turns bytes from a child process into valid UTF-8 text.

#include <string>
#include <string_view>

namespace kestrova {

// Valid UTF-8 passes unchanged; every maximal invalid subsequence (the longest
// prefix of a well-formed sequence, or a single stray byte) becomes one U+FFFD.
std::string decode_utf8_lossy(std::string_view bytes);

}  // namespace kestrova

/*
 * Collects the decoded bytes first and reads them as UTF-8 at the end, so a character spread over
 * several escapes is decoded as a whole.
 */
#include "web/percent_decode.hpp"

#include <optional>

#include "text/utf8_lossy.hpp"

namespace kestrova::web {
namespace {

std::optional<unsigned> hex_value(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<unsigned>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<unsigned>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<unsigned>(c - 'A' + 10);
  }
  return std::nullopt;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must exist: "%41" has size 3 and passes with i + 2 = 2, while "%4" is copied
    // unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      const std::optional<unsigned> high = hex_value(text[i + 1]);
      const std::optional<unsigned> low = hex_value(text[i + 2]);
      if (high && low) {
        bytes += static_cast<char>((*high << 4U) | *low);
        // Decoded bytes are not scanned again, so "%2541" becomes "%41".
        i += 2;
        continue;
      }
    }
    bytes += text[i];
  }
  return decode_utf8_lossy(bytes);
}

}  // namespace kestrova::web

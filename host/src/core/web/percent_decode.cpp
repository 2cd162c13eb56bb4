#include "web/percent_decode.hpp"

#include <optional>

namespace kestrova::web {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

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

// Length of the well-formed UTF-8 sequence led by `lead` and the allowed range of its second
// byte (Unicode table 3-7); length 0 for a byte that cannot lead a sequence.
struct SequenceShape {
  std::size_t length;
  unsigned char second_min;
  unsigned char second_max;
};

SequenceShape shape_of(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    return {2, 0x80, 0xBF};
  }
  if (lead == 0xE0) {
    return {3, 0xA0, 0xBF};
  }
  if (lead == 0xED) {
    return {3, 0x80, 0x9F};
  }
  if (lead >= 0xE1 && lead <= 0xEF) {
    return {3, 0x80, 0xBF};
  }
  if (lead == 0xF0) {
    return {4, 0x90, 0xBF};
  }
  if (lead >= 0xF1 && lead <= 0xF3) {
    return {4, 0x80, 0xBF};
  }
  if (lead == 0xF4) {
    return {4, 0x80, 0x8F};
  }
  return {0, 0, 0};
}

}  // namespace

std::string utf8_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      text += bytes[i++];
      continue;
    }
    const SequenceShape shape = shape_of(lead);
    if (shape.length == 0) {
      text += kReplacementCharacter;
      ++i;
      continue;
    }
    // Count the bytes that continue the sequence correctly; stop at the first that does not.
    std::size_t valid = 1;
    while (valid < shape.length && i + valid < bytes.size()) {
      const auto next = static_cast<unsigned char>(bytes[i + valid]);
      const unsigned char low = valid == 1 ? shape.second_min : 0x80;
      const unsigned char high = valid == 1 ? shape.second_max : 0xBF;
      if (next < low || next > high) {
        break;
      }
      ++valid;
    }
    if (valid == shape.length) {
      text.append(bytes.substr(i, valid));
    } else {
      text += kReplacementCharacter;
    }
    i += valid;
  }
  return text;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const std::optional<unsigned> high = hex_value(text[i + 1]);
      const std::optional<unsigned> low = hex_value(text[i + 2]);
      if (high && low) {
        bytes += static_cast<char>((*high << 4U) | *low);
        i += 2;
        continue;
      }
    }
    bytes += text[i];
  }
  return utf8_lossy(bytes);
}

}  // namespace kestrova::web

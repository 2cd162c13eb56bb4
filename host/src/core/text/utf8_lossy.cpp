#include "text/utf8_lossy.hpp"

#include <cstddef>

namespace kestrova {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr unsigned char kContinuationLow = 0x80;
constexpr unsigned char kContinuationHigh = 0xBF;

// What a lead byte promises: how many continuation bytes follow and the range
// of the first one (narrowed to exclude overlongs, surrogates and > U+10FFFF).
struct LeadByte {
  std::size_t continuation_count;
  unsigned char first_low;
  unsigned char first_high;
};

constexpr bool classify_lead(unsigned char lead, LeadByte& out) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    out = {1, kContinuationLow, kContinuationHigh};
  } else if (lead == 0xE0) {
    out = {2, 0xA0, kContinuationHigh};
  } else if (lead == 0xED) {
    out = {2, kContinuationLow, 0x9F};
  } else if (lead >= 0xE1 && lead <= 0xEF) {
    out = {2, kContinuationLow, kContinuationHigh};
  } else if (lead == 0xF0) {
    out = {3, 0x90, kContinuationHigh};
  } else if (lead >= 0xF1 && lead <= 0xF3) {
    out = {3, kContinuationLow, kContinuationHigh};
  } else if (lead == 0xF4) {
    out = {3, kContinuationLow, 0x8F};
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string decode_utf8_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < kContinuationLow) {
      text.push_back(bytes[pos]);
      ++pos;
      continue;
    }
    LeadByte expected{};
    if (!classify_lead(lead, expected)) {
      text.append(kReplacementCharacter);
      ++pos;
      continue;
    }
    std::size_t next = pos + 1;
    bool complete = true;
    for (std::size_t index = 0; index < expected.continuation_count; ++index, ++next) {
      const unsigned char low = index == 0 ? expected.first_low : kContinuationLow;
      const unsigned char high = index == 0 ? expected.first_high : kContinuationHigh;
      if (next >= bytes.size()) {
        complete = false;
        break;
      }
      const auto byte = static_cast<unsigned char>(bytes[next]);
      if (byte < low || byte > high) {
        complete = false;
        break;
      }
    }
    if (complete) {
      text.append(bytes.substr(pos, next - pos));
    } else {
      // The bytes consumed so far form one maximal subpart; the byte that broke
      // the sequence is examined again as a possible lead.
      text.append(kReplacementCharacter);
    }
    pos = next;
  }
  return text;
}

}  // namespace kestrova

#include "web/magic_bytes.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace kestrova::web {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Whether `bytes` holds `signature` at `offset`.
bool has_at(Bytes bytes, std::size_t offset, std::string_view signature) {
  return bytes.size() >= offset + signature.size() &&
         std::memcmp(bytes.data() + offset, signature.data(), signature.size()) == 0;
}

std::uint32_t little_endian_32(Bytes bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 8U |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16U |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24U;
}

bool is_bmp(Bytes bytes) {
  // "BM" alone could start a text; the size of the info header behind it settles it.
  if (!has_at(bytes, 0, "BM") || bytes.size() < 18) {
    return false;
  }
  const std::uint32_t info_size = little_endian_32(bytes, 14);
  for (const std::uint32_t known : {12U, 40U, 52U, 56U, 64U, 108U, 124U}) {
    if (info_size == known) {
      return true;
    }
  }
  return false;
}

bool is_ico(Bytes bytes) {
  using namespace std::string_view_literals;
  return has_at(bytes, 0, "\x00\x00\x01\x00"sv) && bytes.size() >= 6 && (bytes[4] | bytes[5]) != 0;
}

bool is_eot(Bytes bytes) {
  using namespace std::string_view_literals;
  // Magic "LP" at offset 34 and one of the three format versions at offset 8.
  return has_at(bytes, 34, "LP") &&
         (has_at(bytes, 8, "\x00\x00\x01\x00"sv) || has_at(bytes, 8, "\x01\x00\x02\x00"sv) ||
          has_at(bytes, 8, "\x02\x00\x02\x00"sv));
}

bool is_mp3(Bytes bytes) {
  // An ID3v2 tag (major version 2 to 4) or an MPEG audio layer III frame header.
  if (has_at(bytes, 0, "ID3") && bytes.size() >= 5) {
    return bytes[3] >= 2 && bytes[3] <= 4 && bytes[4] != 0xFF;
  }
  if (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0U) == 0xE0U) {
    const unsigned version = (bytes[1] >> 3U) & 0x3U;
    const unsigned layer = (bytes[1] >> 1U) & 0x3U;
    return version != 1 && layer == 1;
  }
  return false;
}

std::optional<std::string_view> iso_media_type(Bytes bytes) {
  // The box size in front of "ftyp" is far below 2^24, so its first byte is NUL, which text
  // never holds.
  if (!has_at(bytes, 4, "ftyp") || bytes[0] != 0) {
    return std::nullopt;
  }
  if (has_at(bytes, 8, "avif") || has_at(bytes, 8, "avis")) {
    return "image/avif";
  }
  if (has_at(bytes, 8, "M4A ")) {
    return "audio/mp4";
  }
  if (has_at(bytes, 8, "qt  ")) {
    return "video/quicktime";
  }
  return "video/mp4";
}

std::optional<std::string_view> matroska_media_type(Bytes bytes) {
  using namespace std::string_view_literals;
  if (!has_at(bytes, 0, "\x1A\x45\xDF\xA3"sv)) {
    return std::nullopt;
  }
  // The document type sits in the EBML header near the start.
  const std::size_t window = std::min<std::size_t>(bytes.size(), 64);
  for (std::size_t i = 4; i + 4 <= window; ++i) {
    if (has_at(bytes, i, "webm")) {
      return "video/webm";
    }
  }
  return "video/x-matroska";
}

struct Signature {
  std::string_view prefix;
  std::string_view media_type;
};

using namespace std::string_view_literals;

// Signatures that consist of a fixed prefix only. None of them can start UTF-8 text: each
// holds a control byte, a byte above 0x7F or a NUL.
constexpr std::array kPrefixSignatures{
    Signature{"\x89PNG\r\n\x1A\n"sv, "image/png"},
    Signature{"\xFF\xD8\xFF"sv, "image/jpeg"},
    Signature{"II*\x00"sv, "image/tiff"},
    Signature{"MM\x00*"sv, "image/tiff"},
    Signature{"\x00\x01\x00\x00"sv, "font/ttf"},
    Signature{"true\x00"sv, "font/ttf"},
    Signature{"OTTO\x00"sv, "font/otf"},
    Signature{"\x1F\x8B\x08"sv, "application/gzip"},
    Signature{"PK\x03\x04"sv, "application/zip"},
    Signature{"PK\x05\x06"sv, "application/zip"},
    Signature{"7z\xBC\xAF\x27\x1C"sv, "application/x-7z-compressed"},
    Signature{"Rar!\x1A\x07"sv, "application/vnd.rar"},
    Signature{"\xFD"
              "7zXZ\x00"sv,
              "application/x-xz"},
    Signature{"\x28\xB5\x2F\xFD"sv, "application/zstd"},
    Signature{"\x00"
              "asm"sv,
              "application/wasm"},
};

// Signatures of printable text that are specific enough on their own.
constexpr std::array kTextualSignatures{
    Signature{"GIF87a"sv, "image/gif"},      Signature{"GIF89a"sv, "image/gif"},
    Signature{"wOFF"sv, "font/woff"},        Signature{"wOF2"sv, "font/woff2"},
    Signature{"OggS"sv, "audio/ogg"},        Signature{"fLaC"sv, "audio/flac"},
    Signature{"%PDF-"sv, "application/pdf"},
};

}  // namespace

std::optional<std::string_view> media_type_of_contents(std::span<const std::uint8_t> contents) {
  for (const auto& table : {std::span<const Signature>(kPrefixSignatures),
                            std::span<const Signature>(kTextualSignatures)}) {
    for (const Signature& signature : table) {
      if (has_at(contents, 0, signature.prefix)) {
        return signature.media_type;
      }
    }
  }
  if (has_at(contents, 0, "RIFF") && has_at(contents, 8, "WEBP")) {
    return "image/webp";
  }
  if (has_at(contents, 0, "RIFF") && has_at(contents, 8, "WAVE")) {
    return "audio/wav";
  }
  if (is_bmp(contents)) {
    return "image/bmp";
  }
  if (is_ico(contents)) {
    return "image/vnd.microsoft.icon";
  }
  if (is_mp3(contents)) {
    return "audio/mpeg";
  }
  if (is_eot(contents)) {
    return "application/vnd.ms-fontobject";
  }
  if (std::optional<std::string_view> type = iso_media_type(contents)) {
    return type;
  }
  return matroska_media_type(contents);
}

}  // namespace kestrova::web

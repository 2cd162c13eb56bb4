/*
 * Checks how a media type is picked for a stored file from its key and its first bytes. An .svg
 * key settles the type at once; otherwise a signature found in the contents decides, and only when
 * none is found does the last extension of the key count. The tests run tables through the
 * signature step, the extension step and the function that combines them, so a failure shows which
 * stage broke. They share only constant sample headers and can run in any order.
 */
#include "web/content_type.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "web/magic_bytes.hpp"

namespace kestrova::web {
namespace {

using namespace std::string_literals;

// Returns a view, not a copy, so the string has to outlive the span. A temporary passed inside a
// single call expression lasts long enough; a span kept from one would dangle. The cast to
// unsigned makes a byte such as 0x89 read as 137 even where char is signed.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct MagicCase {
  std::string name;
  // Holds zero bytes, so the literals need the s suffix: it keeps the full length, while building
  // from a plain literal stops at the first zero and would leave the "ico" sample empty.
  std::string leading_bytes;
  std::string type;
};

// A BMP header: "BM", file size, reserved, pixel offset, then the 40-byte info header size.
const std::string kBmpHeader =
    "BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00"s;
// An EOT header: sizes, version 0x00020001 at offset 8, magic "LP" at offset 34.
const std::string kEotHeader = std::string(8, '\x10') + "\x01\x00\x02\x00"s +
                               std::string(22, '\x00') + "LP" + std::string(8, '\x00');

// Several formats share an opening and differ only further in. RIFF files are told apart at offset
// 8 (WEBP or WAVE), "ftyp" files by the brand at offset 8 (avif, isom, M4A), and webm and mkv by
// the name that follows the same first four bytes.
TEST(ContentType, RecognisedByLeadingBytes) {
  // Some literals are split in two because a hex escape takes in every hex digit after it: "\x1C"
  // followed directly by "ftyp" would read the f as part of the escape.
  const std::vector<MagicCase> cases{
      {"png", "\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR"s, "image/png"},
      {"jpeg", "\xFF\xD8\xFF\xE0\x00\x10JFIF"s, "image/jpeg"},
      {"gif87", "GIF87a\x01\x00"s, "image/gif"},
      {"gif89", "GIF89a\x01\x00"s, "image/gif"},
      {"webp", "RIFF\x24\x00\x00\x00WEBPVP8 "s, "image/webp"},
      {"bmp", kBmpHeader, "image/bmp"},
      {"ico", "\x00\x00\x01\x00\x01\x00\x10\x10"s, "image/vnd.microsoft.icon"},
      {"tiff", "II*\x00\x08\x00"s, "image/tiff"},
      {"avif",
       "\x00\x00\x00\x1C"
       "ftypavif"s,
       "image/avif"},
      {"woff", "wOFF\x00\x01\x00\x00"s, "font/woff"},
      {"woff2", "wOF2\x00\x01\x00\x00"s, "font/woff2"},
      {"ttf", "\x00\x01\x00\x00\x00\x0F\x00\x80"s, "font/ttf"},
      {"otf", "OTTO\x00\x0B\x00\x80"s, "font/otf"},
      {"eot", kEotHeader, "application/vnd.ms-fontobject"},
      {"mp3 id3", "ID3\x03\x00\x00\x00\x00\x0F\x76"s, "audio/mpeg"},
      {"mp3 frame", "\xFF\xFB\x90\x64"s, "audio/mpeg"},
      {"mp3 mpeg2 frame", "\xFF\xF3\x40\xC4"s, "audio/mpeg"},
      {"ogg", "OggS\x00\x02"s, "audio/ogg"},
      {"flac", "fLaC\x00\x00\x00\x22"s, "audio/flac"},
      {"wav", "RIFF\x24\x08\x00\x00WAVEfmt "s, "audio/wav"},
      {"mp4",
       "\x00\x00\x00\x18"
       "ftypisom"s,
       "video/mp4"},
      {"m4a",
       "\x00\x00\x00\x20"
       "ftypM4A "s,
       "audio/mp4"},
      {"webm", "\x1A\x45\xDF\xA3\x9F\x42\x86\x81\x01\x42\x82\x84webm"s, "video/webm"},
      {"mkv", "\x1A\x45\xDF\xA3\xA3\x42\x86\x81\x01\x42\x82\x88matroska"s, "video/x-matroska"},
      {"pdf", "%PDF-1.7\n"s, "application/pdf"},
      {"zip", "PK\x03\x04\x14\x00"s, "application/zip"},
      {"gzip", "\x1F\x8B\x08\x00\x00\x00\x00\x00"s, "application/gzip"},
      {"wasm",
       "\x00"
       "asm\x01\x00\x00\x00"s,
       "application/wasm"},
      {"zstd", "\x28\xB5\x2F\xFD\x04\x00"s, "application/zstd"},
  };
  for (const MagicCase& test : cases) {
    // The .js key is deliberate: a signature that goes unrecognised falls back to text/javascript,
    // which equals none of the expected types, so the miss can't pass by accident.
    EXPECT_EQ(content_type_of_file("/assets/file.js", bytes_of(test.leading_bytes)), test.type)
        << test.name;
  }
}

// Text that begins like a loose signature stays text: it falls through to the extension.
TEST(ContentType, TextIsNotMistakenForBinary) {
  // Each sample stops short of a full signature. "BM = 1;" has 7 bytes against the 18 of the BMP
  // sample, "xxxxftyp" has no brand after offset 8, and the last entry is the icon opening with
  // nothing behind it. Empty contents must also give no type.
  const std::vector<std::string> texts{"BM = 1;",
                                       "ID3 tag",
                                       "OTTO();",
                                       "xxxxftyp",
                                       "RIFF",
                                       std::string("\xEF\xBB\xBF") + "const a=1",
                                       "import{a}from\"./b.js\"",
                                       "",
                                       "\x00\x00\x01\x00"s};
  for (const std::string& text : texts) {
    // Checked apart from the combined result below, so a wrong signature match can't be confused
    // with a wrong extension lookup.
    EXPECT_EQ(media_type_of_contents(bytes_of(text)), std::nullopt) << text;
    EXPECT_EQ(content_type_of_file("/assets/a.js", bytes_of(text)), "text/javascript") << text;
  }
}

struct ExtensionCase {
  std::string key;
  std::string type;
};

// Only what follows the last dot counts: "a.min.js" is a script, while "a.js.map" is looked up as
// "map" and gets the text/html default. "a.wasm" also ends there, since wasm is recognised by its
// bytes and not by its extension.
TEST(ContentType, ByLastExtension) {
  const std::vector<ExtensionCase> cases{
      {"/assets/a.css", "text/css"},
      {"/assets/a.less", "text/css"},
      {"/assets/a.sass", "text/css"},
      {"/assets/a.styl", "text/css"},
      {"/data.csv", "text/csv"},
      {"/index.html", "text/html"},
      {"/favicon.ico", "image/vnd.microsoft.icon"},
      {"/assets/index-3f9a1c.js", "text/javascript"},
      {"/assets/worker.mjs", "text/javascript"},
      {"/manifest.json", "application/json"},
      {"/ld.jsonld", "application/ld+json"},
      {"/intro.mp4", "video/mp4"},
      {"/model.bin", "application/octet-stream"},
      {"/doc.rtf", "application/rtf"},
      {"/logo.svg", "image/svg+xml"},
      {"/robots.txt", "text/plain"},
      {"/assets/a.min.js", "text/javascript"},
      {"/assets/a.js.map", "text/html"},  // any other extension
      {"/assets/a.wasm", "text/html"},
      {"/login", "text/html"},  // no extension
      {"/assets.v2/readme", "text/html"},
      {"/.env", "text/html"},
      {"/assets/A.JS", "text/html"},  // extensions match exactly
  };
  for (const ExtensionCase& test : cases) {
    EXPECT_EQ(content_type_of_extension(test.key), test.type) << test.key;
  }
}

// Fixes the precedence by making the sources disagree. PNG bytes under "/logo.svg" still give SVG,
// the same bytes under "/picture.js" give PNG, and "body{}" matches no signature, so .css decides.
TEST(ContentType, SvgKeyWinsOverContentAndContentOverExtension) {
  const std::string png = "\x89PNG\r\n\x1A\n"s;
  EXPECT_EQ(content_type_of_file("/logo.svg", bytes_of(png)), "image/svg+xml");
  EXPECT_EQ(content_type_of_file("/assets/logo.svg", bytes_of("<svg/>"s)), "image/svg+xml");
  EXPECT_EQ(content_type_of_file("/picture.js", bytes_of(png)), "image/png");
  EXPECT_EQ(content_type_of_file("/assets/app.js.gz", bytes_of("\x1F\x8B\x08\x00"s)),
            "application/gzip");
  EXPECT_EQ(content_type_of_file("/assets/app.css", bytes_of("body{}"s)), "text/css");
}

}  // namespace
}  // namespace kestrova::web

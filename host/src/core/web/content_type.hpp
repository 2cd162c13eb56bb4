#pragma once
// The Content-Type of a served file.

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrova::web {

// The type that the last extension of the key's file name gives: css, less, sass and styl
// give "text/css"; csv "text/csv"; html "text/html"; ico "image/vnd.microsoft.icon"; js and
// mjs "text/javascript"; json "application/json"; jsonld "application/ld+json"; mp4
// "video/mp4"; bin "application/octet-stream"; rtf "application/rtf"; svg "image/svg+xml"; txt
// "text/plain"; any other extension, or none, gives "text/html". Extensions match exactly
// (case-sensitive).
std::string_view content_type_of_extension(std::string_view key);

// The type of the file served under `key` with `contents`: "image/svg+xml" for a key ending
// in ".svg"; else the type that the leading bytes announce, unless that is "text/plain"; else
// content_type_of_extension(key).
std::string_view content_type_of_file(std::string_view key, std::span<const std::uint8_t> contents);

}  // namespace kestrova::web

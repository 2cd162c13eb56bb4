/*
 * Chooses a media type in three steps: the ".svg" suffix, then the leading bytes, then a table of
 * extensions. The returned views refer to string literals, so callers may keep them after the key
 * and contents are gone.
 */
#include "web/content_type.hpp"

#include <array>
#include <optional>

#include "web/magic_bytes.hpp"

namespace kestrova::web {
namespace {

constexpr std::string_view kSvgType = "image/svg+xml";
constexpr std::string_view kFallbackType = "text/html";

struct ExtensionType {
  std::string_view extension;
  std::string_view content_type;
};

constexpr std::array kExtensionTypes{
    ExtensionType{"css", "text/css"},
    ExtensionType{"less", "text/css"},
    ExtensionType{"sass", "text/css"},
    ExtensionType{"styl", "text/css"},
    ExtensionType{"csv", "text/csv"},
    ExtensionType{"html", "text/html"},
    ExtensionType{"ico", "image/vnd.microsoft.icon"},
    ExtensionType{"js", "text/javascript"},
    ExtensionType{"mjs", "text/javascript"},
    ExtensionType{"json", "application/json"},
    ExtensionType{"jsonld", "application/ld+json"},
    ExtensionType{"mp4", "video/mp4"},
    ExtensionType{"bin", "application/octet-stream"},
    ExtensionType{"rtf", "application/rtf"},
    ExtensionType{"svg", kSvgType},
    ExtensionType{"txt", "text/plain"},
};

// The text after the last "." of the file name; nothing when the name has no "." other than
// a leading one.
std::optional<std::string_view> last_extension(std::string_view key) {
  // Cutting at the last slash first keeps a dot in a folder name from counting: "/v1.2/readme" has
  // no extension.
  const std::size_t name_start = key.find_last_of('/');
  const std::string_view name =
      name_start == std::string_view::npos ? key : key.substr(name_start + 1);
  const std::size_t dot = name.find_last_of('.');
  // "app.min.js" gives "js", while ".css" gives nothing. A name ending in a dot gives an empty
  // extension, which matches no row of the table.
  if (dot == std::string_view::npos || dot == 0) {
    return std::nullopt;
  }
  return name.substr(dot + 1);
}

}  // namespace

std::string_view content_type_of_extension(std::string_view key) {
  const std::optional<std::string_view> extension = last_extension(key);
  if (extension) {
    for (const ExtensionType& entry : kExtensionTypes) {
      if (entry.extension == *extension) {
        return entry.content_type;
      }
    }
  }
  return kFallbackType;
}

std::string_view content_type_of_file(std::string_view key,
                                      std::span<const std::uint8_t> contents) {
  // This test wins over whatever the leading bytes say. It also covers a file named just ".svg",
  // for which last_extension finds no extension.
  if (key.ends_with(".svg")) {
    return kSvgType;
  }
  const std::optional<std::string_view> recognised = media_type_of_contents(contents);
  // Recognised contents outrank the extension, so PNG bytes stored under "/logo.ico" are served as
  // "image/png".
  if (recognised && *recognised != "text/plain") {
    return *recognised;
  }
  return content_type_of_extension(key);
}

}  // namespace kestrova::web

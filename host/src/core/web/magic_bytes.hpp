#pragma once
// Recognising a file's type from its leading bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kestrova::web {

// The media type that the leading bytes of `contents` announce (images, fonts, audio, video,
// documents, archives), or nothing when they announce none of them. Signatures that text
// could start with are checked against more of the header, so that a script or style sheet
// is not mistaken for binary data.
std::optional<std::string_view> media_type_of_contents(std::span<const std::uint8_t> contents);

}  // namespace kestrova::web

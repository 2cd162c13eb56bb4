/*
 * Looks up one key in the text of a user-dirs.dirs file. Each line is trimmed, split at its first
 * equals sign and compared with the key, and folder_of_value then accepts only the quoted forms it
 * understands; no shell expansion takes place.
 */
#include "facilities/paths/user_dirs.hpp"

#include <string>

namespace kestrova::facilities {

namespace {

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::optional<std::filesystem::path> folder_of_value(std::string_view value,
                                                     const std::filesystem::path& home) {
  // The size check keeps a lone quote from counting as both opening and closing.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
    return std::nullopt;
  }
  value = value.substr(1, value.size() - 2);
  constexpr std::string_view kHome = "$HOME";
  if (value == kHome) {
    return home;
  }
  // The slash is required, so $HOMEWORK/a is not taken for the home folder.
  if (value.starts_with(std::string(kHome) + "/")) {
    return home / std::string(value.substr(kHome.size() + 1));
  }
  if (value.starts_with('/')) {
    return std::filesystem::path(std::string(value));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> user_dir_setting(std::string_view contents,
                                                      std::string_view key,
                                                      const std::filesystem::path& home) {
  std::optional<std::filesystem::path> found;
  std::size_t start = 0;
  while (start < contents.size()) {
    // The last line may lack a newline: find then gives npos, and min turns it into the text's
    // end.
    const auto end = std::min(contents.find('\n', start), contents.size());
    const auto line = trim(contents.substr(start, end - start));
    start = end + 1;
    const auto equals = line.find('=');
    if (line.starts_with('#') || equals == std::string_view::npos ||
        trim(line.substr(0, equals)) != key) {
      continue;
    }
    // A later line overrides an earlier one, as the file is sourced by shells.
    found = folder_of_value(trim(line.substr(equals + 1)), home);
  }
  return found;
}

}  // namespace kestrova::facilities

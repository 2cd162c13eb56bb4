/*
 * Normalizes and joins path text without touching the file system; join_paths assembles raw text
 * and leaves separators and dots to normalize_path.
 */
#include "facilities/paths/path_ops.hpp"

#include "facilities/path_text.hpp"

namespace kestrova::facilities {

namespace {

std::string joined(const std::vector<std::string>& names, char separator) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) {
      text.push_back(separator);
    }
    text += name;
  }
  return text;
}

}  // namespace

std::string normalize_path(std::string_view text) {
  const PathText path = parse_path_text(text);
  const auto names = resolve_dots(path.names, path.rooted);
  if (path.drive) {
    return std::string{*path.drive, ':', '\\'} + joined(names, '\\');
  }
  // Checked before rooted, since a network path also begins with a separator and parses as rooted.
  if (is_network_path(text)) {
    return "\\\\" + joined(names, '\\');
  }
  if (path.rooted) {
    return "/" + joined(names, '/');
  }
  return names.empty() ? "." : joined(names, '/');
}

std::string join_paths(const std::vector<std::string>& parts) {
  std::string path;
  for (const auto& part : parts) {
    if (part.empty()) {
      continue;
    }
    const PathText parsed = parse_path_text(part);
    if (parsed.drive || path.empty() || is_network_path(part)) {
      path = part;
    } else if (parsed.rooted) {
      // A rooted part keeps only the drive collected so far: D:\a then \b gives D:\b, but /a then
      // \b gives /b.
      const PathText so_far = parse_path_text(path);
      path = so_far.drive ? std::string{*so_far.drive, ':'} + part : part;
    } else {
      // The slash is provisional: a drive path gets backslashes when normalized.
      path += "/" + part;
    }
  }
  return normalize_path(path);
}

}  // namespace kestrova::facilities

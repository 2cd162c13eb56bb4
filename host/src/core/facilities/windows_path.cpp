/*
 * Maps front-end path text to an absolute path of this machine, purely lexically. Unusable text is
 * refused first; then drive, rooted and relative paths each get their own start folder, and dots
 * are resolved on the names before anything is joined.
 */
#include "facilities/windows_path.hpp"

#include <string>

#include "facilities/path_text.hpp"

namespace kestrova::facilities {

namespace {

Error cannot_map(std::string_view text, std::string_view why) {
  return Error{"cannot map path `" + std::string(text) + "`: " + std::string(why)};
}

std::filesystem::path join_names(std::filesystem::path start,
                                 const std::vector<std::string>& names) {
  for (const auto& name : names) {
    // The names hold no slash, so none can act as an absolute path and replace the start.
    start /= name;
  }
  return start;
}

}  // namespace

Result<std::filesystem::path> map_windows_path(std::string_view text,
                                               const std::filesystem::path& drive_root,
                                               const std::filesystem::path& base) {
  if (text.empty()) {
    return cannot_map(text, "the path is empty");
  }
  if (text.find('\0') != std::string_view::npos) {
    return cannot_map(text, "the path contains a NUL character");
  }
  // Must come before parsing, which would treat //server/share as the rooted path /server/share.
  if (is_network_path(text)) {
    return cannot_map(text, "network paths are not supported");
  }
  const PathText path = parse_path_text(text);
  if (path.drive) {
    if (!drive_root.is_absolute()) {
      return cannot_map(text, "the drive root is not an absolute folder");
    }
    // Resolved before the drive folder is put in front, so ".." cannot reach other drives. With
    // drive root /srv, d:\a\..\b becomes /srv/D/b.
    auto names = resolve_dots_within_root(path.names);
    if (!names) {
      return cannot_map(text, names.error());
    }
    return join_names(drive_root.lexically_normal() / std::string(1, *path.drive), names.value());
  }
  if (path.rooted) {
    return join_names("/", resolve_dots(path.names, true));
  }
  if (base.empty()) {
    return cannot_map(text, "a relative path needs a base folder");
  }
  if (!base.is_absolute()) {
    return cannot_map(text, "the base folder is not absolute");
  }
  // Base and relative names are resolved together, so ".." may leave the base: /home/u with ..\x
  // gives /home/x.
  std::vector<std::string> names;
  for (const auto& element : base.relative_path()) {
    if (!element.empty()) {
      names.push_back(element.string());
    }
  }
  names.insert(names.end(), path.names.begin(), path.names.end());
  return join_names("/", resolve_dots(names, true));
}

}  // namespace kestrova::facilities

/*
 * Splits a pattern into segments once, then compares them with the names of a path at each check.
 * Parsing stores just which folder variable was used; matching asks ScopeFolders for the folder
 * and puts its names in front of the stored segments. The same wildcard matcher serves twice: over
 * whole segments, and over the characters of one name.
 */
#include "capabilities/path_pattern.hpp"

#include <utility>

#include "capabilities/wildcard.hpp"

namespace kestrova::capabilities {

namespace {

// Empty names are dropped, so "/a//b/" gives "a" and "b". The views point into `text`, which must
// outlive them.
std::vector<std::string_view> split_names(std::string_view text) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further "/", find gives npos, the largest size, so the minimum is the end of the
    // text.
    const auto end = std::min(text.find('/', start), text.size());
    if (end > start) {
      names.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return names;
}

bool name_glob_matches(std::string_view glob, std::string_view name) {
  return wildcard_match(
      glob, name, [](char token) { return token == '*'; },
      [](char token, char item) { return token == item; });
}

Error invalid(std::string_view text, std::string_view why) {
  return Error{"invalid path pattern \"" + std::string(text) + "\": " + std::string(why)};
}

}  // namespace

PathPattern::Segment PathPattern::segment_of(std::string_view text) {
  // Only a segment that is exactly "**" spans folders; "a**" becomes a glob within one name.
  if (text == "**") {
    return {Segment::Kind::any_folders, std::string(text)};
  }
  if (text.find('*') != std::string_view::npos) {
    return {Segment::Kind::name_glob, std::string(text)};
  }
  return {Segment::Kind::literal, std::string(text)};
}

Result<PathPattern> PathPattern::parse(std::string_view text) {
  PathPattern pattern;
  pattern.text_ = std::string(text);
  std::string_view rest = text;
  if (text.starts_with('$')) {
    // A bare "$APPDATA" has no "/", and substr then takes the whole text.
    const auto variable = text.substr(0, text.find('/'));
    pattern.folder_ = scope_folder_named(variable);
    if (!pattern.folder_) {
      return invalid(text, "unknown folder variable " + std::string(variable));
    }
    rest = text.substr(variable.size());
  } else if (!text.starts_with('/') && !text.starts_with("**")) {
    return invalid(text, R"(it must begin with "/", "**" or a folder variable)");
  }
  for (const auto name : split_names(rest)) {
    if (name == "." || name == "..") {
      return invalid(text, R"("." and ".." are not allowed)");
    }
    pattern.segments_.push_back(segment_of(name));
  }
  return pattern;
}

std::optional<bool> PathPattern::matches(const std::vector<std::string>& names,
                                         const ScopeFolders& folders) const {
  std::vector<Segment> segments;
  if (folder_) {
    const auto folder = folders.resolve(*folder_);
    if (!folder) {
      return std::nullopt;
    }
    const auto folder_names = absolute_path_names(*folder);
    if (!folder_names) {
      return std::nullopt;
    }
    for (const auto& name : *folder_names) {
      segments.push_back({Segment::Kind::literal, name});
    }
  }
  segments.insert(segments.end(), segments_.begin(), segments_.end());
  return wildcard_match(
      segments, names,
      [](const Segment& segment) { return segment.kind == Segment::Kind::any_folders; },
      [](const Segment& segment, const std::string& name) {
        if (segment.kind == Segment::Kind::name_glob) {
          return name_glob_matches(segment.text, name);
        }
        return segment.text == name;
      });
}

std::optional<std::vector<std::string>> absolute_path_names(const std::filesystem::path& path) {
  if (!path.is_absolute()) {
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const auto& element : path.lexically_normal().relative_path()) {
    // A trailing "/" leaves an empty last element: "/a/../b/" normalises to "/b/" and gives just
    // "b".
    if (!element.empty()) {
      names.push_back(element.string());
    }
  }
  return names;
}

}  // namespace kestrova::capabilities

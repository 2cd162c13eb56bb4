#pragma once
// A path entry of a scope: a glob over the names of an absolute path. A segment
// "**" matches any number of folders (none included); "*" inside a segment
// matches any part of one name, never a "/". A pattern begins with "/", with
// "**", or with a folder variable such as "$APPDATA", which is replaced by that
// folder (taken literally) when a path is checked.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capabilities/scope_folder.hpp"
#include "result.hpp"

namespace kestrova::capabilities {

class PathPattern {
 public:
  static Result<PathPattern> parse(std::string_view text);

  // Whether the names of an absolute, lexically normal path match; nothing when
  // the pattern's folder variable cannot be resolved.
  [[nodiscard]] std::optional<bool> matches(const std::vector<std::string>& names,
                                            const ScopeFolders& folders) const;

  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  struct Segment {
    enum class Kind { literal, name_glob, any_folders };
    Kind kind = Kind::literal;
    std::string text;
  };

  static Segment segment_of(std::string_view text);

  std::string text_;
  std::optional<ScopeFolder> folder_;
  std::vector<Segment> segments_;
};

// The names of an absolute path after lexical normalisation (so no "." or ".."
// remains); nothing for a relative path.
std::optional<std::vector<std::string>> absolute_path_names(const std::filesystem::path& path);

}  // namespace kestrova::capabilities

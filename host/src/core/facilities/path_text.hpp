#pragma once
// Paths as the front end writes them: Windows-shaped text (a drive letter, "\"
// separators) or POSIX text. "\" and "/" both separate names everywhere.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace kestrova::facilities {

struct PathText {
  // The upper-case drive letter of a drive path ("D:\a", "d:/a", "D:"). A drive
  // path is always rooted at its drive: "D:a" is read as "D:\a", as Windows
  // does for a process that never changed its folder on that drive.
  std::optional<char> drive;
  bool rooted = false;             // begins at a root ("/", "\" or a drive's root)
  std::vector<std::string> names;  // the names between separators; empty names dropped
};

PathText parse_path_text(std::string_view text);

// True for text that begins with two separators of any kind ("\\", "//", "\/",
// "/\"): Windows reads each spelling as a network share.
bool is_network_path(std::string_view text);

// Resolves "." and ".." lexically. A ".." at the root of a rooted path stays
// at the root; of a relative path it is kept.
std::vector<std::string> resolve_dots(const std::vector<std::string>& names, bool rooted);

// The same, but a ".." that would climb above the root is an error.
Result<std::vector<std::string>> resolve_dots_within_root(const std::vector<std::string>& names);

}  // namespace kestrova::facilities

#pragma once
// Maps the paths the front end builds (Windows-shaped, such as
// "D:\KSWJ\<user>\<number>\...") to paths of this machine. Applied before any
// scope check or file operation.
//
//   "X:\a\b", "X:/a/b", "X:", "X:\"  ->  <drive root>/X/a/b  (letter upper-cased)
//   "/home/u\x"                       ->  /home/u/x          ("\" separates everywhere)
//   "a\b" (relative)                  ->  <base>/a/b
//   "\\server\share", "//server/share" ->  error: network paths (two leading separators,
//                                       in any spelling) have no local meaning
// ".." is resolved lexically; in a drive path it may not climb above the
// drive's root (error), in other paths it stops at "/".

#include <filesystem>
#include <string_view>

#include "result.hpp"

namespace kestrova::facilities {

// `drive_root` must be absolute. `base` is the folder a relative path is taken
// under; empty when the caller has none, which makes a relative path an error.
Result<std::filesystem::path> map_windows_path(std::string_view text,
                                               const std::filesystem::path& drive_root,
                                               const std::filesystem::path& base);

}  // namespace kestrova::facilities

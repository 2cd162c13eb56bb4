#pragma once
// Reading a distribution folder into the files of a store.

#include <filesystem>
#include <vector>

#include "result.hpp"
#include "store/build/source_file.hpp"

namespace kestrova::store {

struct DistFolder {
  // Every regular file below the folder, sorted by key (byte order).
  std::vector<SourceFile> files;
  // Every file and folder that was read, the folder itself included; a build that depends on
  // all of them reruns when a file changes or is added or removed.
  std::vector<std::filesystem::path> inputs;
};

// Reads every file below `dist`. Anything that is neither a regular file nor a folder (for
// example a dangling link) is an error, so that no file is silently left out.
Result<DistFolder> read_dist_folder(const std::filesystem::path& dist);

// The store key of `file` below `dist`: "/" followed by the relative path with "/"
// separators.
std::string key_of_path(const std::filesystem::path& dist, const std::filesystem::path& file);

}  // namespace kestrova::store

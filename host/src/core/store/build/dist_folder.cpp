/*
 * Loads a folder tree into memory in two passes: a walk that records folders and collects file
 * paths, then a loop that reads each file and derives its key. Both lists are sorted at the end,
 * because directory iteration has no specified order. The first failure ends the work with an
 * error instead of a partial listing.
 */
#include "store/build/dist_folder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kestrova::store {
namespace {

Result<Bytes> read_file(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    return Error{"cannot open " + path.string()};
  }
  Bytes contents((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) {
    return Error{"cannot read " + path.string()};
  }
  return contents;
}

}  // namespace

std::string key_of_path(const std::filesystem::path& dist, const std::filesystem::path& file) {
  // With dist "out", the file "out/js/app.js" gets the key "/js/app.js". The comparison is purely
  // textual, so both paths must be spelled from the same base, as those of the walk are.
  return "/" + file.lexically_relative(dist).generic_string();
}

Result<DistFolder> read_dist_folder(const std::filesystem::path& dist) {
  std::error_code error;
  if (!std::filesystem::is_directory(dist, error)) {
    return Error{dist.string() + " is not a folder"};
  }
  DistFolder folder;
  folder.inputs.push_back(dist);
  std::vector<std::filesystem::path> files;
  std::filesystem::recursive_directory_iterator walk(
      dist, std::filesystem::directory_options::follow_directory_symlink, error);
  // A failed construction or increment sets `error` and ends the loop; the check after the loop
  // tells that from a normal end.
  for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
    const std::filesystem::directory_entry& item = *walk;
    // A dangling link reports "not found" here; it is reported below like any other
    // non-file, not as a failure of the listing.
    std::error_code status_error;
    // Follows symbolic links, so a link to a file or folder is treated as its target.
    const std::filesystem::file_status status = item.status(status_error);
    if (std::filesystem::is_directory(status)) {
      folder.inputs.push_back(item.path());
    } else if (std::filesystem::is_regular_file(status)) {
      // The type `none` means that the status could not be determined, whereas a missing target
      // has the type `not_found` and reaches the last branch.
      files.push_back(item.path());
    } else if (status.type() == std::filesystem::file_type::none) {
      return Error{"cannot inspect " + item.path().string() + ": " + status_error.message()};
    } else {
      return Error{item.path().string() + " is neither a file nor a folder"};
    }
  }
  if (error) {
    return Error{"cannot list " + dist.string() + ": " + error.message()};
  }
  folder.files.reserve(files.size());
  for (const std::filesystem::path& path : files) {
    Result<Bytes> contents = read_file(path);
    if (!contents) {
      return Error{contents.error()};
    }
    folder.files.push_back(SourceFile{key_of_path(dist, path), std::move(contents).value()});
    folder.inputs.push_back(path);
  }
  std::sort(folder.files.begin(), folder.files.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.key < b.key; });
  std::sort(folder.inputs.begin(), folder.inputs.end());
  return folder;
}

}  // namespace kestrova::store

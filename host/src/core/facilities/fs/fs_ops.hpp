#pragma once
// File operations on paths that were already mapped and checked (FsTarget).
// Blocking: callers run them on a worker thread. Every error reads
// "failed to <action> `<path as the page gave it>`: <system message> (os error N)",
// with the system's message in English, e.g.
// "failed to remove path `D:\KSWJ\x`: No such file or directory (os error 2)".

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "facilities/fs/fs_request.hpp"
#include "result.hpp"

namespace kestrova::facilities {

struct DirEntry {
  std::string name;  // UTF-8; bytes that are not UTF-8 become U+FFFD
  bool is_directory = false;
  bool is_file = false;
  bool is_symlink = false;  // the entry itself is a link; links are not followed
};

// [{name, isDirectory, isFile, isSymlink}, ...]
nlohmann::json to_json(const std::vector<DirEntry>& entries);

struct WriteOptions {
  bool append = false;  // add to the end instead of replacing the contents
  bool create = true;   // create the file when it is missing
};

// Without `recursive` the parent must exist and the folder must not.
Status make_directory(const FsTarget& target, bool recursive);

// Entries sorted by name.
Result<std::vector<DirEntry>> read_directory(const FsTarget& target);

Result<std::vector<std::uint8_t>> read_file(const FsTarget& target);

// Fails when the contents are not valid UTF-8.
Result<std::string> read_text_file(const FsTarget& target);

Status write_file(const FsTarget& target, std::span<const std::uint8_t> data, WriteOptions options);
Status write_text_file(const FsTarget& target, std::string_view text, WriteOptions options);

// Follows links: a dangling link does not exist.
Result<bool> exists(const FsTarget& target);

// Removes a file, a link (never its target) or a folder; a folder that is not
// empty needs `recursive`. A missing path is an error.
Status remove_path(const FsTarget& target, bool recursive);

}  // namespace kestrova::facilities

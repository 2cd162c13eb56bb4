/*
 * Carries out file operations on targets that are already mapped, mixing POSIX calls with
 * `std::filesystem`. System failures go through `failure`, which shows the page's own path text
 * and not the mapped path. The text functions are thin layers over the byte functions, and an open
 * file is held by `FileDescriptor`, so early returns close it.
 */
#include "facilities/fs/fs_ops.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "facilities/fs/os_error.hpp"
#include "text/utf8_lossy.hpp"

namespace kestrova::facilities {

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr mode_t kNewFolderMode = 0777;
constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

// Takes the error number as an argument so that errno is read at the call, before building the
// message can change it.
Error failure(std::string_view action, const FsTarget& target, int error_number) {
  return Error{"failed to " + std::string(action) + " `" + target.shown +
               "`: " + os_error_text(error_number)};
}

// Sole owner of a descriptor. Copying and moving are deleted because two owners would close the
// same number twice, possibly hitting a file opened in between. A negative value means nothing is
// open.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  [[nodiscard]] int get() const { return fd_; }
  // Closes now and reports the error close may carry (a delayed write error).
  int close() {
    const int rc = ::close(fd_);
    // Cleared even when close failed, so the destructor does not close the number again.
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Loops because `write` may take only part of the data: if 4 of 10 bytes are accepted, the next
// round offers the remaining 6. Empty data succeeds without a call.
Status write_all(int fd, std::span<const std::uint8_t> data, const FsTarget& target) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are offered
      // again.
      if (errno == EINTR) {
        continue;
      }
      return failure("write file", target, errno);
    }
    data = data.subspan(static_cast<std::size_t>(written));
  }
  return ok_status();
}

}  // namespace

nlohmann::json to_json(const std::vector<DirEntry>& entries) {
  auto list = nlohmann::json::array();
  for (const auto& entry : entries) {
    list.push_back({{"name", entry.name},
                    {"isDirectory", entry.is_directory},
                    {"isFile", entry.is_file},
                    {"isSymlink", entry.is_symlink}});
  }
  return list;
}

Status make_directory(const FsTarget& target, bool recursive) {
  if (recursive) {
    std::error_code error;
    // Creates missing parents too, and accepts a folder that already exists, unlike `mkdir` below,
    // which fails with EEXIST.
    std::filesystem::create_directories(target.path, error);
    if (error) {
      return failure("create directory", target, error.value());
    }
    return ok_status();
  }
  if (::mkdir(target.path.c_str(), kNewFolderMode) != 0) {
    return failure("create directory", target, errno);
  }
  return ok_status();
}

Result<std::vector<DirEntry>> read_directory(const FsTarget& target) {
  std::error_code error;
  std::filesystem::directory_iterator iterator(target.path, error);
  if (error) {
    return failure("read directory", target, error.value());
  }
  std::vector<DirEntry> entries;
  // A failed `increment` turns the iterator into the end iterator, so the loop stops as if
  // finished; the check after the loop tells the two apart.
  for (const std::filesystem::directory_iterator end; iterator != end; iterator.increment(error)) {
    // Describes the entry and not what it points to, so a link to a folder has `is_symlink` set
    // and `is_directory` clear.
    const auto status = iterator->symlink_status(error);
    if (error) {
      return failure("read directory", target, error.value());
    }
    // Names on disk may hold arbitrary bytes, and the JSON library refuses to serialize text that
    // is not UTF-8.
    entries.push_back({decode_utf8_lossy(iterator->path().filename().string()),
                       std::filesystem::is_directory(status),
                       std::filesystem::is_regular_file(status),
                       std::filesystem::is_symlink(status)});
  }
  if (error) {
    return failure("read directory", target, error.value());
  }
  // Directory iteration order is unspecified; sorting by byte value gives stable results, with "B"
  // before "a".
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

Result<std::vector<std::uint8_t>> read_file(const FsTarget& target) {
  FileDescriptor file(::open(target.path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    return failure("open file", target, errno);
  }
  std::vector<std::uint8_t> contents;
  std::array<std::uint8_t, kReadChunk> buffer{};
  while (true) {
    const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
    // Zero means end of file. The size is not asked for in advance, so a file that grows while
    // being read is still read to its end.
    if (count == 0) {
      break;
    }
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return failure("read file", target, errno);
    }
    // Only the first `count` bytes are fresh; the rest of the buffer may be left from an earlier
    // round.
    contents.insert(contents.end(), buffer.begin(), buffer.begin() + count);
  }
  return contents;
}

Result<std::string> read_text_file(const FsTarget& target) {
  auto bytes = read_file(target);
  if (!bytes) {
    return Error{bytes.error()};
  }
  std::string text(bytes.value().begin(), bytes.value().end());
  // Lossy decoding changes exactly the texts that are not valid UTF-8.
  if (decode_utf8_lossy(text) != text) {
    return Error{"failed to read text file `" + target.shown + "`: the file is not valid UTF-8"};
  }
  return text;
}

Status write_file(const FsTarget& target, std::span<const std::uint8_t> data,
                  WriteOptions options) {
  // `O_TRUNC` empties an existing file at open, so writing empty data leaves an empty file. With
  // `append` the same call leaves the contents alone.
  int flags = O_WRONLY | O_CLOEXEC | (options.append ? O_APPEND : O_TRUNC);
  if (options.create) {
    flags |= O_CREAT;
  }
  // The mode matters only when `O_CREAT` makes a new file. Without that flag a missing file fails
  // here with ENOENT.
  FileDescriptor file(::open(target.path.c_str(), flags, kNewFileMode));
  if (file.get() < 0) {
    return failure("open file", target, errno);
  }
  if (auto written = write_all(file.get(), data, target); !written) {
    return written;
  }
  // Closed explicitly because the destructor drops the result, and a write error may surface only
  // at close.
  if (const int error_number = file.close(); error_number != 0) {
    return failure("write file", target, error_number);
  }
  return ok_status();
}

Status write_text_file(const FsTarget& target, std::string_view text, WriteOptions options) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());  // NOLINT
  return write_file(target, std::span<const std::uint8_t>(bytes, text.size()), options);
}

Result<bool> exists(const FsTarget& target) {
  struct stat status {};
  if (::stat(target.path.c_str(), &status) == 0) {
    return true;
  }
  // ENOTDIR means a parent in the path is not a folder, as in `a.txt/b`, so nothing can exist
  // there. Other errors, such as a denied search, leave the answer unknown and are reported.
  if (errno == ENOENT || errno == ENOTDIR) {
    return false;
  }
  return failure("check existence of path", target, errno);
}

Status remove_path(const FsTarget& target, bool recursive) {
  struct stat status {};
  // `lstat` looks at the link itself, so a link to a folder takes the `unlink` branch and the
  // folder's contents stay. It also reports a missing path, which `remove_all` would count as
  // success.
  if (::lstat(target.path.c_str(), &status) != 0) {
    return failure("remove path", target, errno);
  }
  if (!S_ISDIR(status.st_mode)) {
    if (::unlink(target.path.c_str()) != 0) {
      return failure("remove path", target, errno);
    }
    return ok_status();
  }
  if (recursive) {
    std::error_code error;
    std::filesystem::remove_all(target.path, error);
    if (error) {
      return failure("remove path", target, error.value());
    }
    return ok_status();
  }
  // `rmdir` refuses a folder that still has entries, which keeps a non-recursive call from
  // deleting contents.
  if (::rmdir(target.path.c_str()) != 0) {
    return failure("remove path", target, errno);
  }
  return ok_status();
}

}  // namespace kestrova::facilities

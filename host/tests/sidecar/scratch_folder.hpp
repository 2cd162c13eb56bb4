/*
 * Ties a folder on disk to the lifetime of one object: the constructor creates it under a unique
 * name and the destructor deletes it with its contents. Copying and moving are disabled, so two
 * objects cannot both delete the same folder.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards, with helpers to place
// small shell programs in it.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kestrova::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp replaces the six X characters in this buffer, so it must be writable and holds the
    // real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-sidecar-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("mkdtemp failed");
    }
    // Resolves links in the temporary path, so that it equals what pwd -P prints in a script.
    path_ = std::filesystem::canonical(pattern);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ScratchFolder(ScratchFolder&&) = delete;
  ScratchFolder& operator=(ScratchFolder&&) = delete;
  ~ScratchFolder() {
    // With an error code remove_all reports failure without a filesystem exception, which must not
    // leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // Writes a /bin/sh script at `relative`, executable unless told otherwise.
  std::filesystem::path write_script(const std::filesystem::path& relative, const std::string& body,
                                     bool executable = true) {
    return write_file(relative, "#!/bin/sh\n" + body + "\n", executable);
  }

  std::filesystem::path write_file(const std::filesystem::path& relative,
                                   const std::string& content, bool executable) {
    // The argument has to be relative: joining an absolute path would discard path_ and write
    // outside the folder.
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed when this statement ends, so the caller can execute the file
    // at once. chmod then sets the mode exactly, whatever the umask was.
    std::ofstream(file, std::ios::binary) << content;
    ::chmod(file.c_str(), executable ? 0755 : 0644);
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kestrova::testing

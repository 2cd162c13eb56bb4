/*
 * Reads the link that Linux keeps at /proc/self/exe and returns its target's parent, whatever the
 * current working directory is.
 */
#include "sidecar/resource_dir.hpp"

#include <string>
#include <system_error>

namespace kestrova {

Result<std::filesystem::path> resource_dir() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return Error{"cannot resolve /proc/self/exe: " + error.message()};
  }
  return executable.parent_path();
}

}  // namespace kestrova

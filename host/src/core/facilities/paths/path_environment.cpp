/*
 * Reads the process environment and passes on the resource folder.
 */
#include "facilities/paths/path_environment.hpp"

#include <cstdlib>

#include "sidecar/resource_dir.hpp"

namespace kestrova::facilities {

std::optional<std::string> SystemPathEnvironment::variable(std::string_view name) const {
  // getenv needs a terminating NUL, which a string_view does not promise.
  const std::string key(name);
  const char* value = std::getenv(key.c_str());  // NOLINT(concurrency-mt-unsafe): never set
  if (value == nullptr) {
    return std::nullopt;
  }
  return std::string(value);
}

Result<std::filesystem::path> SystemPathEnvironment::executable_dir() const {
  return resource_dir();
}

}  // namespace kestrova::facilities

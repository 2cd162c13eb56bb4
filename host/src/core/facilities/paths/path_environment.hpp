#pragma once
// What the base folders are derived from: environment variables and the
// executable's folder. An interface so that tests control both.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "result.hpp"

namespace kestrova::facilities {

class PathEnvironment {
 public:
  PathEnvironment() = default;
  PathEnvironment(const PathEnvironment&) = delete;
  PathEnvironment& operator=(const PathEnvironment&) = delete;
  PathEnvironment(PathEnvironment&&) = delete;
  PathEnvironment& operator=(PathEnvironment&&) = delete;
  virtual ~PathEnvironment() = default;

  // The value of an environment variable; nothing when unset.
  [[nodiscard]] virtual std::optional<std::string> variable(std::string_view name) const = 0;
  // The folder that holds the running executable (the resource folder).
  [[nodiscard]] virtual Result<std::filesystem::path> executable_dir() const = 0;
};

// The process's own environment. Reads it on every call; the host never
// changes its environment after start-up, so this is safe on any thread.
class SystemPathEnvironment final : public PathEnvironment {
 public:
  [[nodiscard]] std::optional<std::string> variable(std::string_view name) const override;
  [[nodiscard]] Result<std::filesystem::path> executable_dir() const override;
};

}  // namespace kestrova::facilities

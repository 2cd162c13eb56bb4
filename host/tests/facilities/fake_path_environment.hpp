/*
 * Answers lookups from a map and a fixed folder held in the object, so results do not depend on
 * the process environment.
 */
#pragma once
// A path environment whose variables and executable folder the test sets.

#include <filesystem>
#include <map>
#include <string>

#include "facilities/paths/path_environment.hpp"

namespace kestrova::facilities::testing {

class FakePathEnvironment final : public PathEnvironment {
 public:
  using Variables = std::map<std::string, std::string, std::less<>>;

  explicit FakePathEnvironment(Variables variables = {},
                               std::filesystem::path executable_dir = "/opt/kestrova")
      : variables_(std::move(variables)), executable_dir_(std::move(executable_dir)) {}

  // A missing name gives nullopt, but a variable set to empty text is returned as empty text, so
  // code under test can meet both cases.
  [[nodiscard]] std::optional<std::string> variable(std::string_view name) const override {
    const auto found = variables_.find(name);
    if (found == variables_.end()) {
      return std::nullopt;
    }
    return found->second;
  }

  [[nodiscard]] Result<std::filesystem::path> executable_dir() const override {
    return executable_dir_;
  }

 private:
  Variables variables_;
  std::filesystem::path executable_dir_;
};

}  // namespace kestrova::facilities::testing

#pragma once
// Scope folders that tests choose: each variable resolves to the folder given,
// or to nothing when none is given.

#include <filesystem>
#include <map>
#include <optional>

#include "capabilities/scope_folder.hpp"

namespace kestrova::capabilities::testing {

class FixedFolders final : public ScopeFolders {
 public:
  explicit FixedFolders(std::map<ScopeFolder, std::filesystem::path> folders = {})
      : folders_(std::move(folders)) {}

  [[nodiscard]] std::optional<std::filesystem::path> resolve(ScopeFolder folder) const override {
    const auto found = folders_.find(folder);
    if (found == folders_.end()) {
      return std::nullopt;
    }
    return found->second;
  }

 private:
  std::map<ScopeFolder, std::filesystem::path> folders_;
};

}  // namespace kestrova::capabilities::testing

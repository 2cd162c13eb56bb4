#pragma once
// The scope an admitted operation checks its path or address argument against:
// allow and deny entries. An argument is admitted when at least one allow entry
// matches it and no deny entry does.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "capabilities/path_pattern.hpp"
#include "capabilities/scope_folder.hpp"
#include "result.hpp"

namespace kestrova::capabilities {

// An address entry: a pattern over the whole address, "*" matching any text
// (including none). Matching is case-sensitive.
bool address_matches(std::string_view pattern, std::string_view address);

// Texts of arguments a scope refuses; `shown` is the argument as the page gave it.
std::string forbidden_path_text(std::string_view shown);
std::string forbidden_address_text(std::string_view address);

class Scope {
 public:
  void allow_path(PathPattern pattern) { allowed_paths_.push_back(std::move(pattern)); }
  void deny_path(PathPattern pattern) { denied_paths_.push_back(std::move(pattern)); }
  void allow_address(std::string pattern) { allowed_addresses_.push_back(std::move(pattern)); }
  void deny_address(std::string pattern) { denied_addresses_.push_back(std::move(pattern)); }

  // Adds every entry of `other` to this scope.
  void merge(const Scope& other);

  // True when no argument of any kind can be admitted.
  [[nodiscard]] bool admits_nothing() const {
    return allowed_paths_.empty() && allowed_addresses_.empty();
  }

  // `path` must be absolute; it is normalised lexically before matching, so a
  // ".." cannot carry it past a narrower entry. The check is lexical: it does
  // not follow symbolic links.
  [[nodiscard]] Status admits_path(const std::filesystem::path& path, std::string_view shown,
                                   const ScopeFolders& folders) const;
  [[nodiscard]] Status admits_address(std::string_view address) const;

 private:
  std::vector<PathPattern> allowed_paths_;
  std::vector<PathPattern> denied_paths_;
  std::vector<std::string> allowed_addresses_;
  std::vector<std::string> denied_addresses_;
};

}  // namespace kestrova::capabilities

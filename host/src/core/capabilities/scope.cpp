/*
 * Decides whether a path or an address passes a set of allow and deny entries. Paths are first
 * split into names and matched segment by segment, while addresses are matched as plain
 * characters. Both checks ask whether any entry matches, so the order in which entries were added
 * or merged has no effect, and a deny entry wins over every allow entry.
 */
#include "capabilities/scope.hpp"

#include <algorithm>

#include "capabilities/wildcard.hpp"

namespace kestrova::capabilities {

// The star also crosses "/": "tel:*" matches "tel:" and "tel:1/2", but not "TEL:1".
bool address_matches(std::string_view pattern, std::string_view address) {
  return wildcard_match(
      pattern, address, [](char token) { return token == '*'; },
      [](char token, char item) { return token == item; });
}

std::string forbidden_path_text(std::string_view shown) {
  return "forbidden path: " + std::string(shown);
}

std::string forbidden_address_text(std::string_view address) {
  return "forbidden address: " + std::string(address);
}

void Scope::merge(const Scope& other) {
  allowed_paths_.insert(allowed_paths_.end(), other.allowed_paths_.begin(),
                        other.allowed_paths_.end());
  denied_paths_.insert(denied_paths_.end(), other.denied_paths_.begin(), other.denied_paths_.end());
  allowed_addresses_.insert(allowed_addresses_.end(), other.allowed_addresses_.begin(),
                            other.allowed_addresses_.end());
  denied_addresses_.insert(denied_addresses_.end(), other.denied_addresses_.begin(),
                           other.denied_addresses_.end());
}

Status Scope::admits_path(const std::filesystem::path& path, std::string_view shown,
                          const ScopeFolders& folders) const {
  // A relative path has no fixed place to compare, so it is refused before any entry is looked at.
  const auto names = absolute_path_names(path);
  if (!names) {
    return Error{forbidden_path_text(shown)};
  }
  // A deny entry whose folder cannot be resolved refuses: failing closed.
  const bool denied = std::any_of(
      denied_paths_.begin(), denied_paths_.end(),
      [&](const PathPattern& pattern) { return pattern.matches(*names, folders).value_or(true); });
  const bool allowed = std::any_of(
      allowed_paths_.begin(), allowed_paths_.end(),
      [&](const PathPattern& pattern) { return pattern.matches(*names, folders).value_or(false); });
  // With no allow entries `allowed` stays false, so an empty scope refuses everything. The error
  // shows the caller's own text, not the normalised path.
  if (denied || !allowed) {
    return Error{forbidden_path_text(shown)};
  }
  return ok_status();
}

Status Scope::admits_address(std::string_view address) const {
  const auto matches = [address](const std::string& pattern) {
    return address_matches(pattern, address);
  };
  const bool denied = std::any_of(denied_addresses_.begin(), denied_addresses_.end(), matches);
  const bool allowed = std::any_of(allowed_addresses_.begin(), allowed_addresses_.end(), matches);
  if (denied || !allowed) {
    return Error{forbidden_address_text(address)};
  }
  return ok_status();
}

}  // namespace kestrova::capabilities

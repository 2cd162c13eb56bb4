#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::app {

struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;

  [[nodiscard]] std::string to_string() const;
  bool operator==(const SemVer&) const = default;
};

// Parses "MAJOR.MINOR.PATCH" (digits only, no leading zeros except "0").
std::optional<SemVer> parse_semver(std::string_view text);

}  // namespace kestrova::app

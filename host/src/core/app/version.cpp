/*
 * Converts versions between text and three numbers. parse_semver cuts the text at its first two
 * dots and hands the pieces to parse_number, which does the strict checking; one bad piece rejects
 * the whole.
 */
#include "app/version.hpp"

#include <charconv>

namespace kestrova::app {

std::string SemVer::to_string() const {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

namespace {

// `0` passes, but `01` and an empty piece do not.
std::optional<std::uint64_t> parse_number(std::string_view part) {
  if (part.empty() || (part.size() > 1 && part.front() == '0')) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto* end = part.data() + part.size();
  auto [ptr, ec] = std::from_chars(part.data(), end, value);
  if (ec != std::errc{} || ptr != end) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<SemVer> parse_semver(std::string_view text) {
  const auto first = text.find('.');
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  const auto second = text.find('.', first + 1);
  if (second == std::string_view::npos) {
    return std::nullopt;
  }
  auto major = parse_number(text.substr(0, first));
  auto minor = parse_number(text.substr(first + 1, second - first - 1));
  auto patch = parse_number(text.substr(second + 1));
  if (!major || !minor || !patch) {
    return std::nullopt;
  }
  return SemVer{*major, *minor, *patch};
}

}  // namespace kestrova::app

/*
 * Cuts addresses down to a lower-case origin and bases the decision on a call on it. is_admitted
 * tests the method, the token, the Origin header and the web view's address in turn and stops at
 * the first failure. Both addresses pass through origin_of, so they meet kAppOrigin in the same
 * form.
 */
#include "bridge/admission.hpp"

#include <algorithm>
#include <cctype>

#include "bridge/protocol.hpp"

namespace kestrova::bridge {

std::optional<std::string> origin_of(std::string_view address) {
  const auto scheme_end = address.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) {
    return std::nullopt;
  }
  const auto authority_start = scheme_end + 3;
  auto authority_end = address.find_first_of("/?#", authority_start);
  if (authority_end == std::string_view::npos) {
    authority_end = address.size();
  }
  if (authority_end == authority_start) {
    return std::nullopt;
  }
  std::string origin(address.substr(0, authority_end));
  // Scheme and host compare without regard to case.
  std::transform(origin.begin(), origin.end(), origin.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return origin;
}

namespace {

bool equal_in_constant_time(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  // Differences are gathered with OR and the loop has no early exit, so its duration does not show
  // where two texts of equal length part.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    difference = static_cast<unsigned char>(difference | (a[i] ^ b[i]));
  }
  return difference == 0;
}

}  // namespace

bool is_admitted(const InvokeRequest& request, std::string_view expected_token) {
  if (request.method != "POST" || expected_token.empty()) {
    return false;
  }
  if (!request.token_header || !equal_in_constant_time(*request.token_header, expected_token)) {
    return false;
  }
  // A missing Origin header passes; the value "null" has no "://", yields no origin and is
  // refused.
  if (request.origin_header && origin_of(*request.origin_header) != std::string(kAppOrigin)) {
    return false;
  }
  return origin_of(request.view_uri) == std::string(kAppOrigin);
}

std::string not_allowed_text(std::string_view command) {
  std::string text = "Command ";
  text.append(command);
  text.append(" not allowed by ACL");
  return text;
}

}  // namespace kestrova::bridge

#pragma once
// Decides whether a call that reached the reserved path comes from a top-level
// page of the app's own origin.

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::bridge {

struct InvokeRequest {
  std::string method;
  std::optional<std::string> origin_header;
  std::optional<std::string> token_header;
  std::string view_uri;  // the address the calling web view shows
};

// The origin of an absolute address ("scheme://host[:port]"), or nothing for
// addresses without an authority (about:blank, data:).
std::optional<std::string> origin_of(std::string_view address);

// True only for a POST carrying this run's token from a web view that shows a
// page of the app's origin, with no foreign Origin header.
bool is_admitted(const InvokeRequest& request, std::string_view expected_token);

// Texts of refused calls.
std::string not_allowed_text(std::string_view command);

}  // namespace kestrova::bridge

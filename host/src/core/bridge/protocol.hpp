#pragma once
// How a page calls the host. A call is a POST to a reserved path of the app's
// own origin, served by the same scheme handler as the front end's files:
//   Kestrova-Command: <command identifier>
//   Kestrova-Token:   <the bridge token of this run>
//   body:             the named arguments as a JSON object (UTF-8), or, for
//                     file contents, the raw bytes with the named arguments
//                     percent-encoded in Kestrova-Args
// The answer is always status 200; Kestrova-Reply tells its kind: "json" (body
// is a JSON value), "bytes" (raw file contents) or "error" (body is the text).
//
// Why this transport: WebKit's script-message handlers tell the host nothing
// about the sending frame or its origin. A scheme request names its web view
// (so the host knows the calling window for real), and the bridge token is
// injected into top-level frames only, so a sub-frame or a page of another
// origin cannot produce an admitted call.

#include <string_view>

namespace kestrova::bridge {

inline constexpr std::string_view kScheme = "app";
inline constexpr std::string_view kAppOrigin = "app://localhost";
inline constexpr std::string_view kInvokePath = "/__kestrova__/invoke";

inline constexpr std::string_view kCommandHeader = "Kestrova-Command";
inline constexpr std::string_view kTokenHeader = "Kestrova-Token";
inline constexpr std::string_view kArgsHeader = "Kestrova-Args";
inline constexpr std::string_view kReplyHeader = "Kestrova-Reply";

inline constexpr std::string_view kReplyJson = "json";
inline constexpr std::string_view kReplyBytes = "bytes";
inline constexpr std::string_view kReplyError = "error";

}  // namespace kestrova::bridge

#pragma once

namespace kestrova::shell {

// The window that the setup step hardens and a second start focuses.
inline constexpr const char* kMainWindowLabel = "login";

}  // namespace kestrova::shell

#pragma once
// The setup step that hardens the main window once the application runs.

#include <ostream>

#include "platform.hpp"

namespace kestrova::shell {

inline constexpr const char* kStartupLine = "安全模式已启用 (生产模式)";

// Writes the start-up line, then hardens the `login` window when it exists.
// Always succeeds, so the application always starts.
Status on_setup(platform::Application& app, std::ostream& out);

// Asks for always-on-top, full screen and the focus, each on its own and in
// this order, ignoring each outcome.
Status setup_window_security(platform::Window& window);

}  // namespace kestrova::shell

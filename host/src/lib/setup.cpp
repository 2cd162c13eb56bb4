#include "setup.hpp"

#include "main_window.hpp"

namespace kestrova::shell {

Status setup_window_security(platform::Window& window) {
  // Each request may fail on its own (no window manager, say); the next one
  // is still sent and the window still counts as set up.
  static_cast<void>(window.set_always_on_top(true));
  static_cast<void>(window.set_fullscreen(true));
  static_cast<void>(window.set_focus());
  return ok_status();
}

Status on_setup(platform::Application& app, std::ostream& out) {
  out << kStartupLine << '\n' << std::flush;
  if (platform::Window* login = app.window(kMainWindowLabel); login != nullptr) {
    static_cast<void>(setup_window_security(*login));
  }
  return ok_status();
}

}  // namespace kestrova::shell

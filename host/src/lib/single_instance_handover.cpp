/*
 * Brings the running copy's login window to the front when another copy starts, and ignores the
 * outcome of the focus request.
 */
#include "single_instance_handover.hpp"

#include "main_window.hpp"

namespace kestrova::shell {

void focus_login_window(platform::Application& app, const std::vector<std::string>& /*args*/,
                        const std::string& /*working_dir*/) {
  if (platform::Window* login = app.window(kMainWindowLabel); login != nullptr) {
    static_cast<void>(login->set_focus());
  }
}

}  // namespace kestrova::shell

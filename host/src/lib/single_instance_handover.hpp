#pragma once
// What the first copy does when a later copy hands over to it.

#include <string>
#include <vector>

#include "platform.hpp"

namespace kestrova::shell {

// Focuses the `login` window; the handed-over arguments and working folder are
// not used. Does nothing when that window is closed.
void focus_login_window(platform::Application& app, const std::vector<std::string>& args,
                        const std::string& working_dir);

}  // namespace kestrova::shell

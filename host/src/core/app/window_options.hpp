#pragma once
// Reads the options a page passes when it opens a window by label.

#include <string>

#include <nlohmann/json.hpp>

#include "app/window_config.hpp"
#include "result.hpp"

namespace kestrova::app {

// Options (all optional): url (a route of the application, "/dialog", or an
// address of the app's origin), title, width, height, center, fullscreen,
// maximized, alwaysOnTop, decorations, resizable, maximizable, minimizable,
// closable, focus, visible, transparent, dragDropEnabled. Unknown keys are
// ignored; a key of the wrong type is an error naming it.
Result<WindowConfig> window_config_from_options(const std::string& label,
                                                const nlohmann::json& options);

// Labels are non-empty and made of letters, digits and "-/:_".
bool is_valid_window_label(std::string_view label);

}  // namespace kestrova::app

#pragma once
// The native save-file dialog.

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>

#include "commands/reply.hpp"

namespace kestrova::platform::gtk {

// Shows a save dialog over `parent` and answers through `respond` with the
// chosen path, or null when the dialog is cancelled. Options (all optional):
// title, defaultPath, filters: [{name, extensions: ["txt", ...]}].
void show_save_dialog(GtkWindow* parent, const nlohmann::json& options, commands::Respond respond);

}  // namespace kestrova::platform::gtk

/*
 * Shows GTK's native save dialog without blocking and answers later. show_save_dialog builds the
 * chooser from the JSON options and passes a heap-allocated record to the response signal;
 * on_response turns the outcome into a path or null, answers, and frees the dialog and the record.
 */
#include "gtk/facilities/save_dialog.hpp"

#include <filesystem>
#include <string>

namespace kestrova::platform::gtk {

namespace {

// A missing member and one that is not a string both come back empty, so callers need only one
// test.
std::string text_member(const nlohmann::json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

void add_filters(GtkFileChooser* chooser, const nlohmann::json& options) {
  auto filters = options.find("filters");
  if (filters == options.end() || !filters->is_array()) return;
  for (const auto& entry : *filters) {
    if (!entry.is_object()) continue;
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, text_member(entry, "name").c_str());
    if (auto extensions = entry.find("extensions");
        extensions != entry.end() && extensions->is_array()) {
      for (const auto& extension : *extensions) {
        if (extension.is_string()) {
          // The extension "txt" becomes the pattern "*.txt", so extensions are given without a
          // leading dot.
          gtk_file_filter_add_pattern(filter, ("*." + extension.get<std::string>()).c_str());
        }
      }
    }
    gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  }
}

void apply_default_path(GtkFileChooser* chooser, const std::string& default_path) {
  if (default_path.empty()) return;
  const std::filesystem::path path(default_path);
  // For "/data/report.txt" the dialog opens in /data with report.txt proposed. A bare "report.txt"
  // has no parent and sets the name only; when the folder does not exist, the name is still
  // proposed.
  if (path.has_parent_path() && std::filesystem::is_directory(path.parent_path())) {
    gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
  }
  if (path.has_filename()) {
    gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
  }
}

// Keeps the dialog's reference and the reply alive between showing the dialog and its response.
struct PendingDialog {
  GtkFileChooserNative* dialog;
  commands::Respond respond;
};

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* pending = static_cast<PendingDialog*>(data);
  nlohmann::json chosen = nullptr;
  if (response == GTK_RESPONSE_ACCEPT) {
    // GTK returns null when the choice has no local path, and the answer then stays null as for a
    // cancel. A returned name belongs to the caller, hence the g_free.
    if (gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)); file != nullptr) {
      chosen = file;
      g_free(file);
    }
  }
  pending->respond(commands::Reply::of_json(std::move(chosen)));
  g_object_unref(pending->dialog);
  delete pending;
}

}  // namespace

void show_save_dialog(GtkWindow* parent, const nlohmann::json& options, commands::Respond respond) {
  const nlohmann::json& o = options.is_object() ? options : nlohmann::json::object();
  const std::string title = text_member(o, "title");
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(title.empty() ? "保存" : title.c_str(), parent,
                                  GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  add_filters(chooser, o);
  apply_default_path(chooser, text_member(o, "defaultPath"));
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  auto* pending = new PendingDialog{dialog, std::move(respond)};
  // From here on_response owns the record. The handler is connected before the dialog is shown, so
  // no response can be missed.
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace kestrova::platform::gtk

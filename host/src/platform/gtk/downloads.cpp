/*
 * Follows each web view download from start to end through WebKit signals. The start handler
 * attaches a state record to the download, and the later handlers fetch it from there. Choosing a
 * destination is asynchronous: the policy is asked about the proposed name, a save dialog opens,
 * and its answer is checked against the policy again before the download gets its target. A flag
 * in the state marks downloads that were refused, cancelled or failed, so that one ending is not
 * reported twice.
 */
#include "gtk/downloads.hpp"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "bridge/admission.hpp"
#include "gtk/gtk_host.hpp"

namespace kestrova::platform::gtk {

namespace {

constexpr const char* kStateKey = "kestrova-download";

// Borrowed pointers shared by the downloads of one context; each state record points back to this
// one.
struct Watcher {
  GtkHost* host;
  const facilities::DownloadPolicy* policy;
};

// What one download needs between its signals; owned by the download object.
struct DownloadState {
  const Watcher* watcher;
  std::string label;   // the window that started it
  std::string origin;  // the origin of the page it showed then
  std::string file_name;
  std::string destination;
  bool failed = false;
};

// Shows the box without waiting and lets it destroy itself on any response. The parent may be
// null. The text goes through "%s" so that a percent sign in a file name is not read as a format.
void show_message(GtkWindow* parent, const std::string& text) {
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_ERROR,
                                          GTK_BUTTONS_CLOSE, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(box), "下载");
  g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(box);
}

// The window that started the download, if it is still open: it may close while the
// save dialog is shown or the file is written.
GtkWindow* parent_of(const DownloadState& state) {
  HostWindow* window = state.watcher->host->find_window(state.label);
  return window != nullptr ? window->gtk_window() : nullptr;
}

void refuse(WebKitDownload* download, DownloadState& state, const std::string& text) {
  std::cerr << "kestrova: refused a download in the window `" << state.label << "`\n";
  // Set before the cancel, because cancelling raises the failed signal and on_failed would
  // otherwise handle this as a new failure.
  state.failed = true;
  webkit_download_cancel(download);
  show_message(parent_of(state), text);
}

void on_save_chosen(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* download = static_cast<WebKitDownload*>(data);
  auto* state = static_cast<DownloadState*>(g_object_get_data(G_OBJECT(download), kStateKey));
  gchar* chosen = response == GTK_RESPONSE_ACCEPT
                      ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))
                      : nullptr;
  // Null after any answer other than accept, and also when the accepted place has no local path;
  // both end the download without a message.
  if (chosen == nullptr) {
    state->failed = true;  // the user cancelled: nothing to report
    webkit_download_cancel(download);
  } else {
    const std::filesystem::path path(chosen);
    g_free(chosen);
    // The earlier check saw only the proposed name. The user may have picked another name or
    // folder, so the real path is checked before anything is written to it.
    if (auto admitted =
            state->watcher->policy->admit_destination(state->label, state->origin, path);
        !admitted) {
      refuse(download, *state, admitted.error());
    } else {
      gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
      state->destination = path.string();
      // The dialog already asked before replacing an existing file.
      webkit_download_set_allow_overwrite(download, TRUE);
      webkit_download_set_destination(download, uri);
      g_free(uri);
    }
  }
  // Releases the dialog created in on_decide_destination and the download reference taken when the
  // response handler was connected. Every branch above must reach this point.
  g_object_unref(dialog);
  g_object_unref(download);
}

// Returning TRUE tells WebKit that the destination is being handled here, even though it may be
// set later from the dialog's answer or never, after a refusal.
gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer /*data*/) {
  auto* state = static_cast<DownloadState*>(g_object_get_data(G_OBJECT(download), kStateKey));
  state->file_name = facilities::proposed_file_name(suggested != nullptr ? suggested : "");
  if (auto admitted = state->watcher->policy->admit(state->label, state->origin, state->file_name);
      !admitted) {
    refuse(download, *state, admitted.error());
    return TRUE;
  }
  const auto& folder = state->watcher->policy->default_folder();
  std::error_code ignored;  // without the folder the dialog opens at its own default
  std::filesystem::create_directories(folder, ignored);
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      "保存文件", parent_of(*state), GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_folder(chooser, folder.c_str());
  gtk_file_chooser_set_current_name(chooser, state->file_name.c_str());
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  // The download waits for its destination until the dialog answers.
  g_signal_connect(dialog, "response", G_CALLBACK(on_save_chosen), g_object_ref(download));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return TRUE;
}

void on_failed(WebKitDownload* download, GError* error, gpointer /*data*/) {
  auto* state = static_cast<DownloadState*>(g_object_get_data(G_OBJECT(download), kStateKey));
  if (state->failed) return;  // cancelled on purpose, already reported if need be
  state->failed = true;
  // A cancel that did not come from this code arrives with the flag still unset; it is marked but
  // not shown to the user.
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) {
    return;
  }
  std::cerr << "kestrova: a download in the window `" << state->label
            << "` failed: " << error->message << '\n';
  show_message(parent_of(*state),
               facilities::download_failed_text(state->file_name, error->message));
}

void on_finished(WebKitDownload* download, gpointer /*data*/) {
  auto* state = static_cast<DownloadState*>(g_object_get_data(G_OBJECT(download), kStateKey));
  // WebKit raises finished after failed as well, so the flag decides whether the file was really
  // saved.
  if (!state->failed) {
    std::cerr << "kestrova: downloaded " << state->destination << '\n';
  }
}

void on_download_started(WebKitWebContext* /*context*/, WebKitDownload* download, gpointer data) {
  const auto* watcher = static_cast<const Watcher*>(data);
  // Label and origin are recorded now because the view may show another page, or be closed, before
  // the destination is chosen. They stay empty when the download has no view, and the policy is
  // then asked with empty values.
  auto* state = new DownloadState{watcher, {}, {}, {}, {}, false};
  if (WebKitWebView* view = webkit_download_get_web_view(download); view != nullptr) {
    if (HostWindow* window = watcher->host->window_of_view(view); window != nullptr) {
      state->label = window->label();
    }
    if (const gchar* uri = webkit_web_view_get_uri(view); uri != nullptr) {
      state->origin = bridge::origin_of(uri).value_or("");
    }
  }
  // Ties the state's lifetime to the download, which deletes it when it is destroyed itself, so no
  // handler has to free it.
  g_object_set_data_full(G_OBJECT(download), kStateKey, state,
                         [](gpointer owned) { delete static_cast<DownloadState*>(owned); });
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(on_finished), nullptr);
}

}  // namespace

void handle_downloads(WebKitWebContext* context, GtkHost& host,
                      const facilities::DownloadPolicy& policy) {
  // Lives as long as the context, which lives until the host ends.
  auto* watcher = new Watcher{&host, &policy};
  g_signal_connect_data(
      context, "download-started", G_CALLBACK(on_download_started), watcher,
      [](gpointer owned, GClosure* /*closure*/) { delete static_cast<Watcher*>(owned); },
      static_cast<GConnectFlags>(0));
}

}  // namespace kestrova::platform::gtk

#pragma once
// The GTK/WebKit application: the shared web context, the app:// origin, the
// windows by label, events between their pages, and the main loop.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <webkit2/webkit2.h>

#include "app/app_context.hpp"
#include "dispatch/dispatcher.hpp"
#include "events/event_hub.hpp"
#include "facilities/downloads/download_policy.hpp"
#include "gtk/app_scheme.hpp"
#include "gtk/host_window.hpp"
#include "platform.hpp"
#include "settings/installation_settings.hpp"

namespace kestrova::platform::gtk {

// Emitted to a window's label when a page's request to create it succeeded or
// failed (with the error text as payload).
inline constexpr const char* kWindowCreatedEvent = "kestrova://created";
inline constexpr const char* kWindowErrorEvent = "kestrova://error";

struct HostOptions {
  // Lets WebKitWebDriver drive the windows; refused unless asked for.
  bool automation = false;
  // The name the automation session reports as its browser name.
  std::string automation_name = "kestrova";
};

class GtkHost final : public Application {
 public:
  // Initialises GTK on the X11 backend; fails when no display can be opened.
  static Result<std::unique_ptr<GtkHost>> create(const app::AppContext& context,
                                                 HostOptions options,
                                                 const dispatch::Dispatcher& dispatcher,
                                                 const settings::InstallationSettings& settings);
  ~GtkHost() override;
  GtkHost(const GtkHost&) = delete;
  GtkHost& operator=(const GtkHost&) = delete;

  Window* window(std::string_view label) override;
  void post_to_main(std::function<void()> task) override;

  // Creates the configured main window, unless automation creates windows.
  void create_configured_windows();
  // Creates, loads and shows a window that a page asked for. It shares the web
  // process of the opener's window.
  Result<HostWindow*> open_window(const app::WindowConfig& config, const std::string& opener_label);
  HostWindow* find_window(std::string_view label);
  [[nodiscard]] std::vector<std::string> window_labels() const;
  HostWindow* window_of_view(WebKitWebView* view);

  events::EventHub& events() { return events_; }
  // Delivers an event to the pages that listen for it (target: one label, or
  // every window when empty).
  void emit(const std::string& event, const nlohmann::json& payload,
            const std::optional<std::string>& target);

  // The native save dialog over the window `label`; answers with the chosen
  // path or null.
  void show_save_dialog(const std::string& label, const nlohmann::json& options,
                        commands::Respond respond);

  // Handles the web views' downloads by `policy`, which must outlive the host.
  void handle_downloads(const facilities::DownloadPolicy& policy);

  // Runs the main loop until the last window has closed.
  void run();

 private:
  GtkHost(const app::AppContext& context, HostOptions options,
          const dispatch::Dispatcher& dispatcher, const settings::InstallationSettings& settings);
  static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session,
                                    gpointer self);
  static WebKitWebView* on_automation_create_view(WebKitAutomationSession* session, gpointer self);
  Result<HostWindow*> create_window(const app::WindowConfig& config, WebKitWebView* related);
  void forget_window(HostWindow& window);

  const app::AppContext& context_;
  HostOptions options_;
  const dispatch::Dispatcher& dispatcher_;
  const settings::InstallationSettings& settings_;
  WebKitWebContext* web_context_ = nullptr;
  std::string bridge_token_;
  SchemeServices scheme_services_;
  events::EventHub events_;
  std::map<std::string, std::unique_ptr<HostWindow>, std::less<>> windows_;
  int automation_windows_ = 0;
};

}  // namespace kestrova::platform::gtk

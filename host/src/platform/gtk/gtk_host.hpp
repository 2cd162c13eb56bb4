#pragma once
// The GTK/WebKit application: the shared web context, the app:// origin, the
// windows by label, and the main loop.

#include <map>
#include <memory>
#include <string>

#include <webkit2/webkit2.h>

#include "app/app_context.hpp"
#include "commands/dispatcher.hpp"
#include "gtk/app_scheme.hpp"
#include "gtk/host_window.hpp"
#include "platform.hpp"

namespace kestrova::platform::gtk {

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
                                                 const commands::Dispatcher& dispatcher);
  ~GtkHost() override;
  GtkHost(const GtkHost&) = delete;
  GtkHost& operator=(const GtkHost&) = delete;

  Window* window(std::string_view label) override;
  void post_to_main(std::function<void()> task) override;

  // Creates the configured main window, unless automation creates windows.
  void create_configured_windows();
  Result<HostWindow*> create_window(const app::WindowConfig& config);
  HostWindow* window_of_view(WebKitWebView* view);

  // Runs the main loop until the last window has closed.
  void run();

 private:
  GtkHost(const app::AppContext& context, HostOptions options,
          const commands::Dispatcher& dispatcher);
  static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session,
                                    gpointer self);
  static WebKitWebView* on_automation_create_view(WebKitAutomationSession* session, gpointer self);
  void forget_window(HostWindow& window);

  const app::AppContext& context_;
  HostOptions options_;
  const commands::Dispatcher& dispatcher_;
  WebKitWebContext* web_context_ = nullptr;
  std::string bridge_token_;
  SchemeServices scheme_services_;
  std::map<std::string, std::unique_ptr<HostWindow>, std::less<>> windows_;
  int automation_windows_ = 0;
};

}  // namespace kestrova::platform::gtk

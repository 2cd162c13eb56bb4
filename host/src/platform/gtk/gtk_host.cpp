#include "gtk/gtk_host.hpp"

#include <cstdlib>

#include "bridge/bridge_script.hpp"
#include "gtk/web_profile.hpp"
#include "gtk/window_icon.hpp"

namespace kestrova::platform::gtk {

Result<std::unique_ptr<GtkHost>> GtkHost::create(const app::AppContext& context,
                                                 HostOptions options,
                                                 const commands::Dispatcher& dispatcher) {
  // The host runs on X11 (XWayland where Wayland is the session).
  gdk_set_allowed_backends("x11");
  if (!options.automation) {
    // An inherited inspector address would open a remote-inspection port.
    g_unsetenv("WEBKIT_INSPECTOR_SERVER");
  }
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    return Error{"cannot open the X11 display"};
  }
  GdkPixbuf* icon = default_window_icon();
  gtk_window_set_default_icon(icon);
  g_object_unref(icon);
  std::unique_ptr<GtkHost> host(new GtkHost(context, std::move(options), dispatcher));
  if (host->bridge_token_.empty()) {
    return Error{"cannot read the system's random source"};
  }
  return host;
}

GtkHost::GtkHost(const app::AppContext& context, HostOptions options,
                 const commands::Dispatcher& dispatcher)
    : context_(context),
      options_(std::move(options)),
      dispatcher_(dispatcher),
      bridge_token_(bridge::make_token()) {
  web_context_ = make_persistent_context(context_.identity.identifier);
  scheme_services_.assets = context_.assets;
  scheme_services_.dispatcher = &dispatcher_;
  scheme_services_.bridge_token = bridge_token_;
  scheme_services_.label_of = [this](WebKitWebView* view) {
    HostWindow* window = window_of_view(view);
    return window != nullptr ? window->label() : std::string();
  };
  scheme_services_.post_to_main = [this](std::function<void()> task) {
    post_to_main(std::move(task));
  };
  register_app_scheme(web_context_, &scheme_services_);

  if (options_.automation) {
    webkit_web_context_set_automation_allowed(web_context_, TRUE);
    g_signal_connect(web_context_, "automation-started", G_CALLBACK(on_automation_started), this);
  }
}

GtkHost::~GtkHost() {
  windows_.clear();
  g_object_unref(web_context_);
}

Window* GtkHost::window(std::string_view label) {
  auto found = windows_.find(label);
  return found != windows_.end() ? found->second.get() : nullptr;
}

void GtkHost::post_to_main(std::function<void()> task) {
  auto* owned = new std::function<void()>(std::move(task));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      owned, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void GtkHost::create_configured_windows() {
  if (options_.automation) {
    return;  // the automation session asks for its windows
  }
  auto created = create_window(context_.main_window);
  if (created) {
    created.value()->load_route(context_.main_window.url);
    created.value()->show_initially();
  }
}

Result<HostWindow*> GtkHost::create_window(const app::WindowConfig& config) {
  if (windows_.contains(config.label)) {
    return Error{"a window with the label `" + config.label + "` already exists"};
  }
  WebViewSetup setup;
  setup.context = web_context_;
  setup.controlled_by_automation = options_.automation;
  setup.bridge_script =
      bridge::bridge_script({config.label, context_.identity.version.to_string()}, bridge_token_);
  auto window = std::make_unique<HostWindow>(config, setup);
  window->on_closed = [this](HostWindow& closed) { forget_window(closed); };
  HostWindow* raw = window.get();
  windows_.emplace(config.label, std::move(window));
  return raw;
}

void GtkHost::forget_window(HostWindow& window) {
  // The window is being destroyed right now: free it once the signal is over.
  auto found = windows_.find(window.label());
  if (found == windows_.end() || found->second.get() != &window) {
    return;
  }
  auto* released = found->second.release();
  windows_.erase(found);
  post_to_main([released] { delete released; });
  if (windows_.empty() && !options_.automation) {
    gtk_main_quit();
  }
}

HostWindow* GtkHost::window_of_view(WebKitWebView* view) {
  for (auto& [label, window] : windows_) {
    if (window->web_view() == view) {
      return window.get();
    }
  }
  return nullptr;
}

void GtkHost::run() { gtk_main(); }

void GtkHost::on_automation_started(WebKitWebContext* /*context*/, WebKitAutomationSession* session,
                                    gpointer self) {
  auto* host = static_cast<GtkHost*>(self);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, host->options_.automation_name.c_str());
  const auto& version = host->context_.identity.version;
  webkit_application_info_set_version(info, static_cast<guint64>(version.major),
                                      static_cast<guint64>(version.minor),
                                      static_cast<guint64>(version.patch));
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), self);
}

WebKitWebView* GtkHost::on_automation_create_view(WebKitAutomationSession* /*session*/,
                                                  gpointer self) {
  auto* host = static_cast<GtkHost*>(self);
  // The session's first window is the main window; later ones get their own labels.
  app::WindowConfig config = host->context_.main_window;
  if (host->windows_.contains(config.label)) {
    config.label = "automation-" + std::to_string(++host->automation_windows_);
  }
  auto created = host->create_window(config);
  if (!created) {
    return nullptr;
  }
  created.value()->show_initially();
  return created.value()->web_view();
}

}  // namespace kestrova::platform::gtk

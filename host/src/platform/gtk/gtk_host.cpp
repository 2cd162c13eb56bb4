/*
 * Runs the GTK and WebKit side of the application: one web context shared by all windows, a map
 * that owns the windows by label, and the delivery of events into their pages. create()
 * initialises GTK and builds the host, create_configured_windows() opens the main window, and
 * run() blocks until the last window has closed. Both page requests and automation end in
 * create_window, which enforces unique labels. A closing window reports back through on_closed to
 * forget_window, which drops its listeners and its map entry.
 */
#include "gtk/gtk_host.hpp"

#include "bridge/admission.hpp"
#include "bridge/bridge_script.hpp"
#include "bridge/protocol.hpp"
#include "facilities/windows_path.hpp"
#include "gtk/downloads.hpp"
#include "gtk/facilities/save_dialog.hpp"
#include "gtk/web_profile.hpp"
#include "gtk/window_icon.hpp"

namespace kestrova::platform::gtk {

Result<std::unique_ptr<GtkHost>> GtkHost::create(const app::AppContext& context,
                                                 HostOptions options,
                                                 const dispatch::Dispatcher& dispatcher,
                                                 const settings::InstallationSettings& settings) {
  // The host runs on X11 (XWayland where Wayland is the session).
  gdk_set_allowed_backends("x11");
  if (!options.automation) {
    // An inherited inspector address would open a remote-inspection port.
    g_unsetenv("WEBKIT_INSPECTOR_SERVER");
  }
  // The backend choice above has to come before this call, which opens the display. Unlike
  // gtk_init, gtk_init_check returns on failure, so the caller gets an error and the process goes
  // on.
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    return Error{"cannot open the X11 display"};
  }
  GdkPixbuf* icon = default_window_icon();
  gtk_window_set_default_icon(icon);
  // GTK holds its own reference to the default icon, so the local one is dropped.
  g_object_unref(icon);
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<GtkHost> host(new GtkHost(context, std::move(options), dispatcher, settings));
  // The constructor cannot return an error, so an empty token is its sign that no random bytes
  // were available. Returning here destroys the half-used host.
  if (host->bridge_token_.empty()) {
    return Error{"cannot read the system's random source"};
  }
  return host;
}

GtkHost::GtkHost(const app::AppContext& context, HostOptions options,
                 const dispatch::Dispatcher& dispatcher,
                 const settings::InstallationSettings& settings)
    : context_(context),
      options_(std::move(options)),
      dispatcher_(dispatcher),
      settings_(settings),
      bridge_token_(bridge::make_token()) {
  web_context_ = make_persistent_context(context_.identity.identifier);
  scheme_services_.assets = context_.assets;
  scheme_services_.dispatcher = &dispatcher_;
  scheme_services_.bridge_token = bridge_token_;
  // A view that belongs to no window in the map gets an empty label.
  scheme_services_.label_of = [this](WebKitWebView* view) {
    HostWindow* window = window_of_view(view);
    return window != nullptr ? window->label() : std::string();
  };
  scheme_services_.post_to_main = [this](std::function<void()> task) {
    post_to_main(std::move(task));
  };
  // The scheme handler receives the address of a member, so the services are filled in first and
  // the host must stay at one address; its copy operations are deleted.
  register_app_scheme(web_context_, &scheme_services_);

  if (options_.automation) {
    webkit_web_context_set_automation_allowed(web_context_, TRUE);
    g_signal_connect(web_context_, "automation-started", G_CALLBACK(on_automation_started), this);
  }
}

GtkHost::~GtkHost() {
  // Windows go before the context their views use. HostWindow's destructor disconnects its signals
  // before destroying the widget, so on_closed does not fire and forget_window does not touch the
  // map while it is being cleared.
  windows_.clear();
  g_object_unref(web_context_);
}

Window* GtkHost::window(std::string_view label) { return find_window(label); }

HostWindow* GtkHost::find_window(std::string_view label) {
  // The map's std::less<> comparator allows a lookup by string_view without building a
  // std::string.
  auto found = windows_.find(label);
  return found != windows_.end() ? found->second.get() : nullptr;
}

std::vector<std::string> GtkHost::window_labels() const {
  std::vector<std::string> labels;
  labels.reserve(windows_.size());
  for (const auto& [label, window] : windows_) {
    labels.push_back(label);
  }
  return labels;
}

void GtkHost::post_to_main(std::function<void()> task) {
  // The task is moved to the heap because it may run after this function returns; the destroy
  // callback frees it. From another thread it is queued for the main loop, while a call on the
  // thread that owns the main context runs it before returning.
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
  // With no related view, the window's web view is built on the shared context.
  auto created = create_window(context_.main_window, nullptr);
  if (created) {
    created.value()->load_route(context_.main_window.url);
    created.value()->show_initially();
  }
}

Result<HostWindow*> GtkHost::open_window(const app::WindowConfig& config,
                                         const std::string& opener_label) {
  // The opener may have closed or never existed; the new view is then built on the shared context
  // instead of the opener's web process.
  HostWindow* opener = find_window(opener_label);
  auto created =
      create_window(config, opener != nullptr && opener->is_open() ? opener->web_view() : nullptr);
  if (!created) return created;
  created.value()->load_route(config.url);
  created.value()->show_initially();
  return created;
}

Result<HostWindow*> GtkHost::create_window(const app::WindowConfig& config,
                                           WebKitWebView* related) {
  // Checked before any GTK object is made. The map would keep its old entry on a duplicate label,
  // and the new window would be lost.
  if (windows_.contains(config.label)) {
    return Error{"a window with the label `" + config.label + "` already exists"};
  }
  WebViewSetup setup;
  setup.context = web_context_;
  setup.related = related;
  setup.controlled_by_automation = options_.automation;
  // The script carries this window's label, so it is built anew for each window.
  setup.bridge_script = bridge::bridge_script(
      {config.label, context_.identity.version.to_string(), settings::page_settings(settings_)},
      bridge_token_);
  auto window = std::make_unique<HostWindow>(config, setup);
  window->on_closed = [this](HostWindow& closed) { forget_window(closed); };
  // The pointer is taken before ownership moves into the map. It stays valid only until the window
  // closes.
  HostWindow* raw = window.get();
  windows_.emplace(config.label, std::move(window));
  return raw;
}

void GtkHost::forget_window(HostWindow& window) {
  // The window is being destroyed right now: free it once the signal is over.
  auto found = windows_.find(window.label());
  // The label alone is not enough: the entry must hold this very object, so that another window
  // under the same label is never dropped by mistake.
  if (found == windows_.end() || found->second.get() != &window) {
    return;
  }
  // The window's listeners are removed with it, so later events are not addressed to a label that
  // has no window.
  events_.forget_window(window.label());
  auto* released = found->second.release();
  windows_.erase(found);
  post_to_main([released] { delete released; });
  // Under automation the loop keeps running with no windows left, since the session may still ask
  // for new ones.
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

void GtkHost::emit(const std::string& event, const nlohmann::json& payload,
                   const std::optional<std::string>& target) {
  // Each delivery pairs one window with its handler ids, so a window with several handlers for the
  // event gets a single script call.
  for (const auto& delivery : events_.deliveries(event, target)) {
    HostWindow* window = find_window(delivery.window);
    if (window == nullptr || !window->is_open()) continue;
    // Only pages of the app's own origin hold the bridge that receives events.
    const char* uri = webkit_web_view_get_uri(window->web_view());
    // The URI is null until the view has started to load something; such a view is skipped like a
    // page of a foreign origin, and the event is not kept for later.
    if (uri == nullptr || bridge::origin_of(uri) != std::string(bridge::kAppOrigin)) continue;
    const nlohmann::json message = {
        {"event", event}, {"payload", payload}, {"handlers", delivery.handlers}};
    // The dumped JSON serves as a JavaScript literal, for example
    // receive({"event":"saved","handlers":[3],"payload":null}). The test in front makes the script
    // do nothing when the page has no bridge object. Strings in the payload must be valid UTF-8,
    // as dump() throws otherwise.
    const std::string script =
        "window.__KESTROVA__ && window.__KESTROVA__.receive(" + message.dump() + ");";
    webkit_web_view_evaluate_javascript(window->web_view(), script.c_str(),
                                        static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  }
}

void GtkHost::show_save_dialog(const std::string& label, const nlohmann::json& options,
                               commands::Respond respond) {
  HostWindow* parent = find_window(label);
  // A copy, because the default path may be rewritten below and the caller's options are const.
  nlohmann::json effective = options.is_object() ? options : nlohmann::json::object();
  // A default path in the front end's Windows form names a folder of this machine.
  if (auto default_path = effective.find("defaultPath");
      default_path != effective.end() && default_path->is_string()) {
    auto mapped =
        facilities::map_windows_path(default_path->get<std::string>(), settings_.drive_root, {});
    // A path that cannot be mapped is left as the page gave it.
    if (mapped) *default_path = mapped.value().string();
  }
  // The gtk:: qualifier is needed: the bare name would find this member function instead of the
  // free one. An unknown label gives a dialog without a parent.
  gtk::show_save_dialog(parent != nullptr ? parent->gtk_window() : nullptr, effective,
                        std::move(respond));
}

void GtkHost::handle_downloads(const facilities::DownloadPolicy& policy) {
  gtk::handle_downloads(web_context_, *this, policy);
}

// Returns once forget_window calls gtk_main_quit.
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
  // The session keeps its own reference to the info, so the local one is released right after.
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), self);
}

WebKitWebView* GtkHost::on_automation_create_view(WebKitAutomationSession* /*session*/,
                                                  gpointer self) {
  auto* host = static_cast<GtkHost*>(self);
  // The session's first window is the main window; later ones get their own labels.
  app::WindowConfig config = host->context_.main_window;
  // With the main window open, the next ones become automation-1 and automation-2. The counter
  // only grows, so those numbers are not reused, but the main label is free again once its window
  // has closed.
  if (host->windows_.contains(config.label)) {
    config.label = "automation-" + std::to_string(++host->automation_windows_);
  }
  auto created = host->create_window(config, nullptr);
  if (!created) {
    return nullptr;
  }
  // No route is loaded here, unlike in open_window: the session that asked for the view navigates
  // it.
  created.value()->show_initially();
  return created.value()->web_view();
}

}  // namespace kestrova::platform::gtk

#include "gtk/host_window.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>

#include "bridge/admission.hpp"
#include "bridge/navigation_rule.hpp"
#include "bridge/protocol.hpp"

namespace kestrova::platform::gtk {

namespace {

WebKitWebView* make_web_view(const WebViewSetup& setup) {
  // Each window gets its own content manager, since the bridge script carries
  // the window's label; a related view still shares the web process.
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // Only the app's own pages get the bridge: its metadata carries settings the
  // pages need (the judge's password among them) and the call token.
  const std::string app_pages = std::string(bridge::kAppOrigin) + "/*";
  const gchar* allow_list[] = {app_pages.c_str(), nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(setup.bridge_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);

  const gboolean automation = setup.controlled_by_automation ? TRUE : FALSE;
  // A related view takes its automation state from the view it is related to; WebKit refuses
  // the property beside "related-view".
  auto* view =
      setup.related != nullptr
          ? WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", setup.related,
                                         "user-content-manager", content, nullptr))
          : WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", setup.context,
                                         "user-content-manager", content,
                                         "is-controlled-by-automation", automation, nullptr));
  g_object_unref(content);

  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  // Under automation the pages' console goes to standard output, where tests read it.
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, automation);
  return view;
}

// Names where a refused navigation went without its path or query, which may
// carry tokens.
std::string place_of(std::string_view address) {
  if (auto origin = bridge::origin_of(address)) {
    return *origin;
  }
  return std::string(address.substr(0, address.find(':') + 1));
}

void refuse(WebKitPolicyDecision* decision, const std::string& label, std::string_view address) {
  webkit_policy_decision_ignore(decision);
  std::cerr << "kestrova: refused to take the window `" << label << "` to " << place_of(address)
            << '\n';
}

int to_logical(int physical, int scale) { return scale > 0 ? physical / scale : physical; }

}  // namespace

HostWindow::HostWindow(app::WindowConfig config, const WebViewSetup& setup)
    : config_(std::move(config)), normal_size_(config_.size) {
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  web_view_ = make_web_view(setup);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(web_view_));
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_state_event), this);
  g_signal_connect(window_, "realize", G_CALLBACK(on_realize), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(web_view_, "button-press-event", G_CALLBACK(on_button_press), this);
  g_signal_connect(web_view_, "button-release-event", G_CALLBACK(on_button_press), this);
  g_signal_connect(web_view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(web_view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated),
                   this);
  // WebKit asks the embedder to close a view (automation, script-opened pages).
  g_signal_connect(web_view_, "close", G_CALLBACK(+[](WebKitWebView*, gpointer self) {
                     static_cast<HostWindow*>(self)->close();
                   }),
                   this);
  apply_config();
}

HostWindow::~HostWindow() {
  if (window_ != nullptr) {
    g_signal_handlers_disconnect_by_data(web_view_, this);
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(GTK_WIDGET(window_));
  }
}

void HostWindow::apply_config() {
  gtk_window_set_title(window_, config_.title.c_str());
  gtk_window_set_default_size(window_, static_cast<gint>(config_.size.width),
                              static_cast<gint>(config_.size.height));
  gtk_window_set_decorated(window_, config_.decorations ? TRUE : FALSE);
  gtk_window_set_deletable(window_, config_.closable ? TRUE : FALSE);
  // GTK's non-resizable windows pin their size hints, which would keep them
  // out of full screen and block the sizes the front end sets; resizing by the
  // user is withheld through the window manager's functions instead.
  gtk_window_set_resizable(window_, TRUE);
  always_on_top_ = config_.always_on_top;
  gtk_window_set_keep_above(window_, always_on_top_ ? TRUE : FALSE);
  if (config_.center) {
    gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
  }
  if (config_.transparent) {
    GdkScreen* screen = gtk_widget_get_screen(GTK_WIDGET(window_));
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen); visual != nullptr) {
      gtk_widget_set_visual(GTK_WIDGET(window_), visual);
    }
    gtk_widget_set_app_paintable(GTK_WIDGET(window_), TRUE);
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(web_view_, &clear);
  }
  if (config_.fullscreen) {
    fullscreen_ = true;
    gtk_window_fullscreen(window_);
  }
  if (config_.maximized) {
    gtk_window_maximize(window_);
  }
}

void HostWindow::on_realize(GtkWidget* widget, gpointer self) {
  const auto& config = static_cast<HostWindow*>(self)->config_;
  // Tell the window manager which of its commands apply to this window.
  auto functions = static_cast<unsigned>(GDK_FUNC_MOVE);
  if (config.resizable) functions |= GDK_FUNC_RESIZE;
  if (config.minimizable) functions |= GDK_FUNC_MINIMIZE;
  if (config.maximizable) functions |= GDK_FUNC_MAXIMIZE;
  if (config.closable) functions |= GDK_FUNC_CLOSE;
  gdk_window_set_functions(gtk_widget_get_window(widget), static_cast<GdkWMFunction>(functions));
}

void HostWindow::on_destroy(GtkWidget* /*widget*/, gpointer self) {
  auto* host = static_cast<HostWindow*>(self);
  host->window_ = nullptr;
  host->web_view_ = nullptr;
  if (host->on_closed) {
    host->on_closed(*host);
  }
}

void HostWindow::on_web_process_terminated(WebKitWebView* /*view*/,
                                           WebKitWebProcessTerminationReason reason,
                                           gpointer self) {
  // The window stays, blank; the line tells why its page is gone.
  const char* why = "was ended by the host";
  if (reason == WEBKIT_WEB_PROCESS_CRASHED) {
    why = "crashed";
  } else if (reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT) {
    why = "exceeded its memory limit";
  }
  std::cerr << "kestrova: the page process of the window `"
            << static_cast<HostWindow*>(self)->config_.label << "` " << why << '\n';
}

gboolean HostWindow::on_delete(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer self) {
  // A close request of the window manager (Alt+F4, a task bar) is refused for
  // windows that are not closable; the front end closes through close().
  return static_cast<HostWindow*>(self)->config_.closable ? FALSE : TRUE;
}

gboolean HostWindow::on_state_event(GtkWidget* /*widget*/, GdkEventWindowState* event,
                                    gpointer self) {
  auto* host = static_cast<HostWindow*>(self);
  const auto state = event->new_window_state;
  host->fullscreen_ = (state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  host->maximized_ = (state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  host->minimized_ = (state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  return FALSE;
}

gboolean HostWindow::on_button_press(GtkWidget* /*widget*/, GdkEventButton* event, gpointer self) {
  auto* host = static_cast<HostWindow*>(self);
  host->button_held_ = event->type == GDK_BUTTON_PRESS;
  host->press_button_ = event->button;
  host->press_root_x_ = static_cast<int>(event->x_root);
  host->press_root_y_ = static_cast<int>(event->y_root);
  host->press_time_ = event->time;
  return FALSE;  // the page still gets the press
}

gboolean HostWindow::on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, gpointer self) {
  const std::string& label = static_cast<HostWindow*>(self)->label();
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    // Any frame: which one is not known yet.
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string_view address = uri != nullptr ? uri : "";
    if (!bridge::may_start_navigation(address)) {
      refuse(decision, label, address);
      return TRUE;
    }
    return FALSE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (webkit_response_policy_decision_is_main_frame_main_resource(response) == FALSE) {
      return FALSE;
    }
    const gchar* uri =
        webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
    const std::string_view address = uri != nullptr ? uri : "";
    if (!bridge::may_show_in_main_frame(address)) {
      // The page that is shown stays, with its state: the load only fails.
      refuse(decision, label, address);
      return TRUE;
    }
  }
  // A new window's navigation (a link with a target) opens nothing: the host
  // creates windows only when a page asks it to.
  return FALSE;
}

Status HostWindow::set_always_on_top(bool on) {
  if (window_ == nullptr) return Error{"window is closed"};
  always_on_top_ = on;
  gtk_window_set_keep_above(window_, on ? TRUE : FALSE);
  return ok_status();
}

Status HostWindow::set_fullscreen(bool on) {
  if (window_ == nullptr) return Error{"window is closed"};
  if (on) {
    gtk_window_fullscreen(window_);
    return ok_status();
  }
  gtk_window_unfullscreen(window_);
  // Leaving full screen gives at least the minimum size; a size the front end
  // sets afterwards is applied after this one and wins.
  if (config_.min_size) {
    normal_size_.width = std::max(normal_size_.width, config_.min_size->width);
    normal_size_.height = std::max(normal_size_.height, config_.min_size->height);
  }
  gtk_window_resize(window_, static_cast<gint>(normal_size_.width),
                    static_cast<gint>(normal_size_.height));
  return ok_status();
}

Status HostWindow::set_focus() {
  if (window_ == nullptr) return Error{"window is closed"};
  gtk_window_present(window_);
  gtk_widget_grab_focus(GTK_WIDGET(web_view_));
  return ok_status();
}

void HostWindow::load_route(const std::string& route) {
  const std::string address = std::string(bridge::kAppOrigin) + route;
  webkit_web_view_load_uri(web_view_, address.c_str());
}

void HostWindow::show_initially() {
  if (!config_.visible) {
    gtk_widget_show(GTK_WIDGET(web_view_));
    gtk_widget_realize(GTK_WIDGET(window_));
    return;
  }
  gtk_widget_show_all(GTK_WIDGET(window_));
  if (config_.focus) {
    static_cast<void>(set_focus());
  }
}

void HostWindow::close() {
  if (window_ != nullptr) {
    gtk_widget_destroy(GTK_WIDGET(window_));
  }
}

void HostWindow::show() { gtk_widget_show_all(GTK_WIDGET(window_)); }

void HostWindow::hide() { gtk_widget_hide(GTK_WIDGET(window_)); }

void HostWindow::minimize() { gtk_window_iconify(window_); }

void HostWindow::maximize() { gtk_window_maximize(window_); }

void HostWindow::toggle_maximize() {
  if (maximized_) {
    gtk_window_unmaximize(window_);
  } else {
    gtk_window_maximize(window_);
  }
}

void HostWindow::set_title(const std::string& title) {
  gtk_window_set_title(window_, title.c_str());
}

void HostWindow::set_size(PixelSize size) {
  const int scale = scale_factor();
  normal_size_ = {static_cast<double>(to_logical(size.width, scale)),
                  static_cast<double>(to_logical(size.height, scale))};
  gtk_window_resize(window_, std::max(1, to_logical(size.width, scale)),
                    std::max(1, to_logical(size.height, scale)));
}

void HostWindow::set_position(PixelPosition position) {
  const int scale = scale_factor();
  gtk_window_move(window_, to_logical(position.x, scale), to_logical(position.y, scale));
}

Status HostWindow::start_dragging() {
  if (!button_held_) {
    return Error{"no mouse button is held down on the window"};
  }
  gtk_window_begin_move_drag(window_, static_cast<gint>(press_button_), press_root_x_,
                             press_root_y_, press_time_);
  return ok_status();
}

bool HostWindow::is_visible() const { return gtk_widget_get_visible(GTK_WIDGET(window_)) != 0; }

bool HostWindow::is_focused() const { return gtk_window_is_active(window_) != 0; }

std::string HostWindow::title() const {
  const char* title = gtk_window_get_title(window_);
  return title != nullptr ? title : "";
}

int HostWindow::scale_factor() const { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }

PixelSize HostWindow::inner_size() const {
  const int scale = scale_factor();
  gint width = 0;
  gint height = 0;
  gtk_window_get_size(window_, &width, &height);
  return {width * scale, height * scale};
}

PixelSize HostWindow::outer_size() const {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
  if (gdk_window == nullptr) return inner_size();
  GdkRectangle frame{};
  gdk_window_get_frame_extents(gdk_window, &frame);
  const int scale = scale_factor();
  return {frame.width * scale, frame.height * scale};
}

PixelPosition HostWindow::inner_position() const {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
  if (gdk_window == nullptr) return {};
  gint x = 0;
  gint y = 0;
  gdk_window_get_origin(gdk_window, &x, &y);
  const int scale = scale_factor();
  return {x * scale, y * scale};
}

PixelPosition HostWindow::outer_position() const {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
  if (gdk_window == nullptr) return {};
  GdkRectangle frame{};
  gdk_window_get_frame_extents(gdk_window, &frame);
  const int scale = scale_factor();
  return {frame.x * scale, frame.y * scale};
}

}  // namespace kestrova::platform::gtk

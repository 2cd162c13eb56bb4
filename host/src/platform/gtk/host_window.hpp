#pragma once
// One top-level window with its web view, created from a WindowConfig.

#include <functional>
#include <string>

#include <webkit2/webkit2.h>

#include "app/window_config.hpp"
#include "platform.hpp"

namespace kestrova::platform::gtk {

struct WebViewSetup {
  WebKitWebContext* context = nullptr;
  // A view whose web process the new one shares; none for the first window.
  WebKitWebView* related = nullptr;
  std::string bridge_script;  // injected into top-level frames before page scripts
  bool controlled_by_automation = false;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct PixelPosition {
  int x = 0;
  int y = 0;
};

// Sizes and positions are in physical pixels unless a name says otherwise.
class HostWindow final : public Window {
 public:
  HostWindow(app::WindowConfig config, const WebViewSetup& setup);
  ~HostWindow() override;
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  [[nodiscard]] const std::string& label() const override { return config_.label; }
  [[nodiscard]] const app::WindowConfig& config() const { return config_; }
  Status set_always_on_top(bool on) override;
  Status set_fullscreen(bool on) override;
  Status set_focus() override;

  // Loads an address of the app's origin, e.g. "/login".
  void load_route(const std::string& route);
  // Shows the window the first time, as its configuration says.
  void show_initially();
  // Closes for real: the window manager's close request is refused instead.
  void close();

  void show();
  void hide();
  void minimize();
  void maximize();
  void toggle_maximize();
  void set_title(const std::string& title);
  void set_size(PixelSize size);
  void set_position(PixelPosition position);
  // Starts moving the window with the mouse button that is held down on it.
  Status start_dragging();

  [[nodiscard]] bool is_fullscreen() const { return fullscreen_; }
  [[nodiscard]] bool is_maximized() const { return maximized_; }
  [[nodiscard]] bool is_minimized() const { return minimized_; }
  [[nodiscard]] bool is_visible() const;
  [[nodiscard]] bool is_always_on_top() const { return always_on_top_; }
  [[nodiscard]] bool is_focused() const;
  [[nodiscard]] std::string title() const;
  [[nodiscard]] int scale_factor() const;
  [[nodiscard]] PixelSize inner_size() const;
  [[nodiscard]] PixelSize outer_size() const;
  [[nodiscard]] PixelPosition inner_position() const;
  [[nodiscard]] PixelPosition outer_position() const;

  // Called once the window is gone, whoever closed it.
  std::function<void(HostWindow&)> on_closed;

  [[nodiscard]] GtkWindow* gtk_window() const { return window_; }
  [[nodiscard]] WebKitWebView* web_view() const { return web_view_; }
  [[nodiscard]] bool is_open() const { return window_ != nullptr; }

 private:
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean on_state_event(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
  static gboolean on_button_press(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static void on_realize(GtkWidget* widget, gpointer self);
  static void on_destroy(GtkWidget* widget, gpointer self);
  static void on_web_process_terminated(WebKitWebView* view,
                                        WebKitWebProcessTerminationReason reason, gpointer self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);

  void apply_config();

  app::WindowConfig config_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* web_view_ = nullptr;
  // The size the window has outside full screen, in logical pixels.
  app::LogicalSize normal_size_;
  bool fullscreen_ = false;
  bool maximized_ = false;
  bool minimized_ = false;
  bool always_on_top_ = false;
  // The last mouse press on the page, for start_dragging.
  guint press_button_ = 0;
  int press_root_x_ = 0;
  int press_root_y_ = 0;
  guint32 press_time_ = 0;
  bool button_held_ = false;
};

}  // namespace kestrova::platform::gtk

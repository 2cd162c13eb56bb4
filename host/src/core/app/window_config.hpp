#pragma once
// The settings a window is created with: the configured main window and, later,
// the windows the front end opens by label.

#include <optional>
#include <string>

namespace kestrova::app {

struct LogicalSize {
  double width = 0;
  double height = 0;
};

struct WindowConfig {
  std::string label;
  std::string url;  // route of the application, e.g. "/login"
  std::string title;
  LogicalSize size{800, 600};
  // Applied only as the size a window gets when it leaves full screen; sizes
  // set by the front end are never clamped to it.
  std::optional<LogicalSize> min_size;
  bool fullscreen = false;
  bool maximized = false;
  bool center = false;
  bool always_on_top = false;
  bool transparent = false;
  bool decorations = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool focus = true;
  bool visible = true;
  bool drag_drop_enabled = true;
};

}  // namespace kestrova::app

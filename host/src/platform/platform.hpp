#pragma once
// What the host shell needs of the window system. The GTK/WebKit layer
// implements it on Linux; a WebView2 layer would implement the same on Windows.

#include <functional>
#include <string>
#include <string_view>

#include "result.hpp"

namespace kestrova::platform {

class Window {
 public:
  virtual ~Window() = default;
  [[nodiscard]] virtual const std::string& label() const = 0;
  virtual Status set_always_on_top(bool on) = 0;
  virtual Status set_fullscreen(bool on) = 0;
  virtual Status set_focus() = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  // Main thread only. Nothing when no window has that label.
  virtual Window* window(std::string_view label) = 0;
  // Any thread: runs `task` on the main thread.
  virtual void post_to_main(std::function<void()> task) = 0;
};

}  // namespace kestrova::platform

#pragma once
// The window and web-view operations a page may call, on windows addressed by
// label. Runs on the main thread.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "commands/reply.hpp"
#include "gtk/host_window.hpp"

namespace kestrova::platform::gtk {

class WindowDirectory {
 public:
  virtual ~WindowDirectory() = default;
  virtual HostWindow* find(std::string_view label) = 0;
  virtual std::vector<std::string> labels() const = 0;
  // Creates, loads and shows a window; fails when the label is taken.
  virtual Result<HostWindow*> open(const app::WindowConfig& config, HostWindow* opener) = 0;
};

// `operation` is the part after "window|" or "webview|"; `caller` the label of
// the calling window. Unknown operations answer nothing (std::nullopt).
std::optional<commands::Reply> run_window_operation(WindowDirectory& windows,
                                                    std::string_view operation,
                                                    const nlohmann::json& args,
                                                    const std::string& caller);

}  // namespace kestrova::platform::gtk

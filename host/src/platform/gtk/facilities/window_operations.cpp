/*
 * Registers the window and web-view commands with the dispatcher. Most of them come from one table
 * that maps a name to an action on a single HostWindow: the shared handler resolves the addressed
 * window, runs the action and answers with its Reply at once. Listing the windows and creating one
 * do not fit that shape, so they are registered separately. Sizes and positions cross this
 * boundary in physical pixels, while HostWindow converts to and from GTK's logical units.
 */
#include <functional>
#include <map>

#include "app/window_options.hpp"
#include "commands/arguments.hpp"
#include "facilities/geometry.hpp"
#include "gtk/facilities/gtk_operations.hpp"
#include "gtk/gtk_host.hpp"

namespace kestrova::platform::gtk {

namespace {

using commands::Reply;

// The window a call addresses: the `label` argument, else the caller's own.
Result<HostWindow*> target_window(GtkHost& host, const commands::Call& call) {
  // The caller's label is only the default; an explicit null for `label` counts as not given.
  std::string label = call.caller.label;
  if (auto given = call.args.find("label"); given != call.args.end() && !given->is_null()) {
    if (!given->is_string()) return Error{commands::argument_error("label", "a text")};
    label = given->get<std::string>();
  }
  HostWindow* window = host.find_window(label);
  // A window that is no longer open is reported like an unknown one. Many HostWindow methods use
  // their GTK window without testing it, so this check has to come before any action runs.
  if (window == nullptr || !window->is_open()) {
    return Error{"window not found: `" + label + "`"};
  }
  return window;
}

Result<bool> flag_value(const nlohmann::json& args) {
  return commands::flag_argument(args, "value");
}

nlohmann::json size_json(PixelSize size) {
  return {{"width", size.width}, {"height", size.height}};
}

nlohmann::json position_json(PixelPosition position) {
  return {{"x", position.x}, {"y", position.y}};
}

using WindowAction = std::function<Reply(HostWindow&, const nlohmann::json& args)>;

// Operations that act on one window and answer at once.
const std::map<std::string, WindowAction>& window_actions() {
  // Built once, on the first call. The actions capture nothing and get their window and arguments
  // as parameters, so one table serves every window.
  static const std::map<std::string, WindowAction> actions = {
      {"close",
       [](HostWindow& w, const nlohmann::json&) {
         // Closing destroys the GTK window, and its destroy handler leads to
         // GtkHost::forget_window, which gives up the object behind `w`. Nothing may use `w` after
         // this call. Closing the last window also ends the main loop, except under automation.
         w.close();
         return Reply::of_json(nullptr);
       }},
      {"minimize",
       [](HostWindow& w, const nlohmann::json&) {
         w.minimize();
         return Reply::of_json(nullptr);
       }},
      {"maximize",
       [](HostWindow& w, const nlohmann::json&) {
         w.maximize();
         return Reply::of_json(nullptr);
       }},
      {"toggle_maximize",
       [](HostWindow& w, const nlohmann::json&) {
         w.toggle_maximize();
         return Reply::of_json(nullptr);
       }},
      {"show",
       [](HostWindow& w, const nlohmann::json&) {
         w.show();
         return Reply::of_json(nullptr);
       }},
      {"hide",
       [](HostWindow& w, const nlohmann::json&) {
         w.hide();
         return Reply::of_json(nullptr);
       }},
      {"start_dragging",
       [](HostWindow& w, const nlohmann::json&) {
         // This fails unless a mouse button is held on the web view, because the window manager's
         // move needs the button, position and time of that press.
         const Status started = w.start_dragging();
         return started ? Reply::of_json(nullptr) : Reply::of_error(started.error());
       }},
      {"set_fullscreen",
       [](HostWindow& w, const nlohmann::json& args) {
         auto on = flag_value(args);
         if (!on) return Reply::of_error(on.error());
         // Success means the request was passed to GTK, not that the state has changed:
         // is_fullscreen follows the window-state event that comes later.
         const Status set = w.set_fullscreen(on.value());
         return set ? Reply::of_json(nullptr) : Reply::of_error(set.error());
       }},
      {"set_always_on_top",
       [](HostWindow& w, const nlohmann::json& args) {
         auto on = flag_value(args);
         if (!on) return Reply::of_error(on.error());
         const Status set = w.set_always_on_top(on.value());
         return set ? Reply::of_json(nullptr) : Reply::of_error(set.error());
       }},
      {"set_title",
       [](HostWindow& w, const nlohmann::json& args) {
         auto title = commands::text_argument(args, "value");
         if (!title) return Reply::of_error(title.error());
         w.set_title(title.value());
         return Reply::of_json(nullptr);
       }},
      {"set_size",
       [](HostWindow& w, const nlohmann::json& args) {
         // A missing value reaches the parser as null, and the parser's error becomes the answer.
         auto size = facilities::parse_size(args.value("value", nlohmann::json()));
         if (!size) return Reply::of_error(size.error());
         auto physical = facilities::to_physical(size.value(), w.scale_factor());
         if (!physical) return Reply::of_error(physical.error());
         // HostWindow::set_size divides by the scale factor again: at scale 2 a physical width of
         // 1600 is passed to GTK as 800, and 1601 also gives 800. Sizes below one logical pixel
         // are raised to 1.
         w.set_size({physical.value().width, physical.value().height});
         return Reply::of_json(nullptr);
       }},
      {"set_position",
       [](HostWindow& w, const nlohmann::json& args) {
         auto position = facilities::parse_position(args.value("value", nlohmann::json()));
         if (!position) return Reply::of_error(position.error());
         auto physical = facilities::to_physical(position.value(), w.scale_factor());
         if (!physical) return Reply::of_error(physical.error());
         // HostWindow::set_position also divides by the scale factor, but without a lower bound,
         // so negative coordinates stay possible. The division truncates toward zero: at scale 2,
         // -101 becomes -50.
         w.set_position({physical.value().x, physical.value().y});
         return Reply::of_json(nullptr);
       }},
      {"is_fullscreen",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.is_fullscreen()); }},
      {"is_maximized",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.is_maximized()); }},
      {"is_minimized",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.is_minimized()); }},
      {"is_visible",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.is_visible()); }},
      {"is_focused",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.is_focused()); }},
      {"is_always_on_top",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.is_always_on_top()); }},
      {"is_decorated",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.config().decorations); }},
      {"is_resizable",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.config().resizable); }},
      {"is_maximizable",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.config().maximizable); }},
      {"is_minimizable",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.config().minimizable); }},
      {"is_closable",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.config().closable); }},
      {"title", [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.title()); }},
      {"scale_factor",
       [](HostWindow& w, const nlohmann::json&) { return Reply::of_json(w.scale_factor()); }},
      {"inner_size",
       [](HostWindow& w, const nlohmann::json&) {
         // Reported in physical pixels: a window that GTK measures as 800 by 600 gives 1600 by
         // 1200 at scale 2.
         return Reply::of_json(size_json(w.inner_size()));
       }},
      {"outer_size",
       [](HostWindow& w, const nlohmann::json&) {
         // Includes the window manager's frame. Before the window is realized there is no frame to
         // measure, and the inner size is returned instead.
         return Reply::of_json(size_json(w.outer_size()));
       }},
      {"inner_position",
       [](HostWindow& w, const nlohmann::json&) {
         return Reply::of_json(position_json(w.inner_position()));
       }},
      {"outer_position",
       [](HostWindow& w, const nlohmann::json&) {
         // The corner of the frame, whereas inner_position gives the origin of the window's own
         // area; the two can differ by the title bar and borders.
         return Reply::of_json(position_json(w.outer_position()));
       }},
  };
  return actions;
}

}  // namespace

void add_window_operations(dispatch::Dispatcher& dispatcher, GtkHost& host) {
  for (const auto& [name, action] : window_actions()) {
    // The table's "minimize" becomes the command "window|minimize". Each handler holds its own
    // copy of the action.
    dispatcher.add("window|" + name,
                   [&host, action = action](commands::Call& call, const capabilities::Scope&,
                                            commands::Respond& respond) {
                     // The window is looked up on each call and not at registration, since windows
                     // open and close while the handlers stay registered.
                     auto window = target_window(host, call);
                     if (!window) return respond(Reply::of_error(window.error()));
                     respond(action(*window.value(), call.args));
                   });
  }
  dispatcher.add("window|get_all_windows",
                 [&host](commands::Call&, const capabilities::Scope&, commands::Respond& respond) {
                   // The labels come out in sorted order, because the host keeps its windows in an
                   // ordered map.
                   respond(Reply::of_json(host.window_labels()));
                 });
  // Creates a window by label; the created or error event goes to that label's
  // listeners (the page that opened it listens there).
  dispatcher.add(
      "webview|create_webview_window",
      [&host](commands::Call& call, const capabilities::Scope&, commands::Respond& respond) {
        const nlohmann::json options = call.args.value("options", nlohmann::json());
        // Options that are not an object give an empty label, and window_config_from_options then
        // decides on both.
        const std::string label = options.is_object() ? options.value("label", std::string()) : "";
        auto config = app::window_config_from_options(label, options);
        if (!config) {
          host.emit(kWindowErrorEvent, config.error(), label);
          return respond(Reply::of_error(config.error()));
        }
        // The caller is passed as the opener, so that the new web view can share its web process.
        // A label already in use fails here.
        auto opened = host.open_window(config.value(), call.caller.label);
        if (!opened) {
          // The failure is told twice: as an event for listeners on the requested label, and as
          // the reply to the calling page.
          host.emit(kWindowErrorEvent, opened.error(), label);
          return respond(Reply::of_error(opened.error()));
        }
        // By now the window exists, its route is loading and it has been shown if its config asks
        // for that. The event is sent before the reply.
        host.emit(kWindowCreatedEvent, nullptr, label);
        respond(Reply::of_json(nullptr));
      });
}

}  // namespace kestrova::platform::gtk

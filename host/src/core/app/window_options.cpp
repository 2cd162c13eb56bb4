/*
 * Turns a label and JSON options into a WindowConfig, stopping with an error at the first bad
 * value. window_config_from_options checks the label and the shape of the options, then reads the
 * settings through member, while route_of reduces the address to a route. Settings that are absent
 * keep their defaults, and keys not listed here are ignored.
 */
#include "app/window_options.hpp"

#include <optional>

#include "bridge/protocol.hpp"
#include "text/plain_name.hpp"

namespace kestrova::app {

namespace {

constexpr double kDefaultWidth = 800;
constexpr double kDefaultHeight = 600;

// Reads an optional member of one JSON type; the error names the key.
template <class T>
Result<std::optional<T>> member(const nlohmann::json& options, const char* key) {
  // An explicit null counts as absent. The Result reports a wrong type and the optional inside it
  // reports absence, so callers have to test both.
  auto found = options.find(key);
  if (found == options.end() || found->is_null()) {
    return std::optional<T>{};
  }
  bool right_type = false;
  if constexpr (std::is_same_v<T, bool>) {
    right_type = found->is_boolean();
  } else if constexpr (std::is_same_v<T, double>) {
    // Integers are numbers too, so `720` is accepted and read as 720.0.
    right_type = found->is_number();
  } else {
    right_type = found->is_string();
  }
  if (!right_type) {
    return Error{std::string("invalid window option `") + key + "`"};
  }
  return std::optional<T>(found->get<T>());
}

// "/route", "route" or "app://localhost/route" → "/route".
Result<std::string> route_of(const std::string& url) {
  const std::string origin(bridge::kAppOrigin);
  std::string route = url;
  // Other schemes are refused: `mailto:x` has a colon and no slash, and find then returns npos,
  // the largest value, so the colon counts as first. `/a:b` passes because its slash comes
  // earlier.
  if (route.rfind(origin, 0) == 0) {
    route = route.substr(origin.size());
  } else if (route.find("://") != std::string::npos || route.rfind("//", 0) == 0 ||
             route.find(':') < route.find('/')) {
    return Error{"a window can only show a page of the application, not `" + url + "`"};
  }
  // The origin on its own leaves an empty route, which becomes `/`.
  if (route.empty() || route.front() != '/') {
    route.insert(route.begin(), '/');
  }
  return route;
}

}  // namespace

bool is_valid_window_label(std::string_view label) { return is_plain_name(label); }

Result<WindowConfig> window_config_from_options(const std::string& label,
                                                const nlohmann::json& options) {
  if (!is_valid_window_label(label)) {
    return Error{"invalid window label `" + label + "`"};
  }
  if (!options.is_object() && !options.is_null()) {
    return Error{"window options must be an object"};
  }
  // Null options become an empty object. The conditional yields a temporary, which the reference
  // keeps alive until the function returns.
  const nlohmann::json& o = options.is_object() ? options : nlohmann::json::object();
  WindowConfig config;
  config.label = label;
  config.size = {kDefaultWidth, kDefaultHeight};

  auto url = member<std::string>(o, "url");
  if (!url) return Error{url.error()};
  auto route = route_of(url.value().value_or("/"));
  if (!route) return Error{route.error()};
  config.url = route.value();

  auto title = member<std::string>(o, "title");
  if (!title) return Error{title.error()};
  config.title = title.value().value_or("");

  // Each dimension falls back separately: a width of 1340 without a height gives 1340 by 600. Zero
  // and negative values are refused, not clamped.
  for (auto [key, target] :
       {std::pair{"width", &config.size.width}, std::pair{"height", &config.size.height}}) {
    auto value = member<double>(o, key);
    if (!value) return Error{value.error()};
    if (value.value()) {
      if (*value.value() <= 0) return Error{std::string("invalid window option `") + key + "`"};
      *target = *value.value();
    }
  }

  const std::pair<const char*, bool*> flags[] = {
      {"center", &config.center},
      {"fullscreen", &config.fullscreen},
      {"maximized", &config.maximized},
      {"alwaysOnTop", &config.always_on_top},
      {"decorations", &config.decorations},
      {"resizable", &config.resizable},
      {"maximizable", &config.maximizable},
      {"minimizable", &config.minimizable},
      {"closable", &config.closable},
      {"focus", &config.focus},
      {"visible", &config.visible},
      {"transparent", &config.transparent},
      {"dragDropEnabled", &config.drag_drop_enabled},
  };
  // The pointers lead into the local config, so a flag is overwritten only when given: `visible`
  // left out stays true.
  for (const auto& [key, target] : flags) {
    auto value = member<bool>(o, key);
    if (!value) return Error{value.error()};
    if (value.value()) *target = *value.value();
  }
  return config;
}

}  // namespace kestrova::app

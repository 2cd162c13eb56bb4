#pragma once
// The handler of the app's own origin (app://localhost): the front end's files
// from the embedded store, and host calls on the reserved invoke path.

#include <functional>
#include <string>

#include <webkit2/webkit2.h>

#include "dispatch/dispatcher.hpp"

namespace kestrova::store {
class Store;
}

namespace kestrova::platform::gtk {

struct SchemeServices {
  const store::Store* assets = nullptr;
  const dispatch::Dispatcher* dispatcher = nullptr;
  std::string bridge_token;
  // The label of the window that shows a web view; empty for unknown views.
  std::function<std::string(WebKitWebView*)> label_of;
  std::function<void(std::function<void()>)> post_to_main;
};

// `services` must outlive the context.
void register_app_scheme(WebKitWebContext* context, const SchemeServices* services);

}  // namespace kestrova::platform::gtk

#pragma once
// The one web-view profile every window shares: a persistent data manager
// under the user's data folder, keyed by the application identifier.

#include <string_view>

#include <webkit2/webkit2.h>

namespace kestrova::platform::gtk {

// A new web context whose local storage, cookies and caches live in
// <data dir>/<identifier> and <cache dir>/<identifier>.
WebKitWebContext* make_persistent_context(std::string_view identifier);

}  // namespace kestrova::platform::gtk

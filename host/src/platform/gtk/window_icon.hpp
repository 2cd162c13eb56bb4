#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace kestrova::platform::gtk {

inline constexpr int kWindowIconSize = 32;

// The icon of every window that sets none of its own (a new reference).
GdkPixbuf* default_window_icon();

}  // namespace kestrova::platform::gtk

#include "gtk/window_icon.hpp"

extern "C" const unsigned char kestrova_window_icon_rgba[];

namespace kestrova::platform::gtk {

GdkPixbuf* default_window_icon() {
  constexpr int kChannels = 4;
  // The pixels are constant data of the executable: nothing to free.
  return gdk_pixbuf_new_from_data(kestrova_window_icon_rgba, GDK_COLORSPACE_RGB, TRUE, 8,
                                  kWindowIconSize, kWindowIconSize, kWindowIconSize * kChannels,
                                  nullptr, nullptr);
}

}  // namespace kestrova::platform::gtk

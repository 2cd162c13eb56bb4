#pragma once
// The facility operations that need the window system: windows and web views,
// events between windows, and the native save dialog. They run on the main
// thread, where page calls arrive.

#include "dispatch/dispatcher.hpp"

namespace kestrova::platform::gtk {

class GtkHost;

void add_window_operations(dispatch::Dispatcher& dispatcher, GtkHost& host);
void add_event_operations(dispatch::Dispatcher& dispatcher, GtkHost& host);
void add_dialog_operations(dispatch::Dispatcher& dispatcher, GtkHost& host);

}  // namespace kestrova::platform::gtk

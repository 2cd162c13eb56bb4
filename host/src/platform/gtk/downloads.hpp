#pragma once
// The web views' downloads (exports, file links): each one is admitted by the
// capability set for its window, saved where the user chooses in the save
// dialog (the suggested name proposed, in the user's download folder), and a
// refused or failed download is shown to the user, never dropped silently.

#include <webkit2/webkit2.h>

#include "facilities/downloads/download_policy.hpp"

namespace kestrova::platform::gtk {

class GtkHost;

// Handles every download started in a web view of `context`. `host` and
// `policy` must outlive the context.
void handle_downloads(WebKitWebContext* context, GtkHost& host,
                      const facilities::DownloadPolicy& policy);

}  // namespace kestrova::platform::gtk

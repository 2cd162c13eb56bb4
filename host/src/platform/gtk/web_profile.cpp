/*
 * Builds per-identifier data and cache paths, has a data manager store the website data there, and
 * returns a web context tied to that manager, which the caller owns.
 */
#include "gtk/web_profile.hpp"

#include <string>

namespace kestrova::platform::gtk {

WebKitWebContext* make_persistent_context(std::string_view identifier) {
  // g_build_filename needs a null-terminated string, which a string_view doesn't guarantee.
  const std::string id(identifier);
  gchar* data_dir = g_build_filename(g_get_user_data_dir(), id.c_str(), "webview", nullptr);
  gchar* cache_dir = g_build_filename(g_get_user_cache_dir(), id.c_str(), "webview", nullptr);
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data_dir, "base-cache-directory", cache_dir, nullptr);
  g_free(data_dir);
  g_free(cache_dir);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);
  return context;
}

}  // namespace kestrova::platform::gtk

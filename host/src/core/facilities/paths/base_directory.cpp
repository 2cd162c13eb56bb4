/*
 * Translates between the names a page uses and BaseDirectory values, both ways, by scanning one
 * shared table.
 */
#include "facilities/paths/base_directory.hpp"

#include <array>
#include <utility>

namespace kestrova::facilities {

namespace {

// Each pair serves both lookups, so a new enumerator needs its row here and a larger array size;
// without a row its name comes back empty.
constexpr std::array<std::pair<std::string_view, BaseDirectory>, 11> kNames{{
    {"AppConfig", BaseDirectory::app_config},
    {"AppData", BaseDirectory::app_data},
    {"AppLocalData", BaseDirectory::app_local_data},
    {"AppCache", BaseDirectory::app_cache},
    {"AppLog", BaseDirectory::app_log},
    {"Resource", BaseDirectory::resource},
    {"Desktop", BaseDirectory::desktop},
    {"Document", BaseDirectory::document},
    {"Download", BaseDirectory::download},
    {"Home", BaseDirectory::home},
    {"Temp", BaseDirectory::temp},
}};

}  // namespace

// The match is exact and case-sensitive: "appdata" finds nothing.
std::optional<BaseDirectory> base_directory_named(std::string_view name) {
  for (const auto& [text, directory] : kNames) {
    if (text == name) {
      return directory;
    }
  }
  return std::nullopt;
}

std::string_view base_directory_name(BaseDirectory directory) {
  for (const auto& [text, named] : kNames) {
    if (named == directory) {
      return text;
    }
  }
  return {};
}

}  // namespace kestrova::facilities

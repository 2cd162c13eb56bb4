/*
 * Maps the text of a folder variable to its enum value through a fixed table.
 */
#include "capabilities/scope_folder.hpp"

#include <array>
#include <utility>

namespace kestrova::capabilities {

std::optional<ScopeFolder> scope_folder_named(std::string_view variable) {
  static constexpr std::array<std::pair<std::string_view, ScopeFolder>, 9> kVariables{{
      {"$APPCONFIG", ScopeFolder::app_config},
      {"$APPDATA", ScopeFolder::app_data},
      {"$APPLOCALDATA", ScopeFolder::app_local_data},
      {"$APPCACHE", ScopeFolder::app_cache},
      {"$APPLOG", ScopeFolder::app_log},
      {"$TEMP", ScopeFolder::temp},
      {"$DOWNLOAD", ScopeFolder::download},
      {"$LOG", ScopeFolder::log},
      {"$RESOURCE", ScopeFolder::resource},
  }};
  // The comparison is exact, with the "$" and in capitals: "$APPDATA/x" or "$appdata" finds
  // nothing, so a caller must cut the text at the first "/" beforehand.
  for (const auto& [name, folder] : kVariables) {
    if (name == variable) {
      return folder;
    }
  }
  return std::nullopt;
}

}  // namespace kestrova::capabilities

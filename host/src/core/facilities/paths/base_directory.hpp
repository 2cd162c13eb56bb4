#pragma once
// The base folders a page may name ("AppLocalData", "Desktop", ...), as the
// `baseDir` option of file operations and the folder of resolve_directory.

#include <optional>
#include <string_view>

namespace kestrova::facilities {

enum class BaseDirectory {
  app_config,
  app_data,
  app_local_data,
  app_cache,
  app_log,
  resource,
  desktop,
  document,
  download,
  home,
  temp,
};

// "AppLocalData" -> app_local_data, ...; nothing for an unknown name.
std::optional<BaseDirectory> base_directory_named(std::string_view name);

std::string_view base_directory_name(BaseDirectory directory);

}  // namespace kestrova::facilities

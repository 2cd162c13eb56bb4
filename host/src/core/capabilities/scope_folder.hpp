#pragma once
// The folder variables a path pattern of the capability set may begin with, and
// the interface that tells the folders they stand for on this machine.

#include <filesystem>
#include <optional>
#include <string_view>

namespace kestrova::capabilities {

enum class ScopeFolder {
  app_config,      // $APPCONFIG
  app_data,        // $APPDATA
  app_local_data,  // $APPLOCALDATA
  app_cache,       // $APPCACHE
  app_log,         // $APPLOG
  temp,            // $TEMP
  download,        // $DOWNLOAD
  log,             // $LOG
  resource,        // $RESOURCE
};

// The folder named by a variable such as "$APPDATA"; nothing for other texts.
std::optional<ScopeFolder> scope_folder_named(std::string_view variable);

// Resolves folder variables when a path is checked. Answers nothing when the
// folder cannot be determined (for example without a home folder); such an
// allow entry then matches nothing and such a deny entry refuses everything.
class ScopeFolders {
 public:
  ScopeFolders() = default;
  ScopeFolders(const ScopeFolders&) = delete;
  ScopeFolders& operator=(const ScopeFolders&) = delete;
  ScopeFolders(ScopeFolders&&) = delete;
  ScopeFolders& operator=(ScopeFolders&&) = delete;
  virtual ~ScopeFolders() = default;

  [[nodiscard]] virtual std::optional<std::filesystem::path> resolve(ScopeFolder folder) const = 0;
};

}  // namespace kestrova::capabilities

#pragma once
// Where each base folder lies on this machine (Linux):
//   AppConfig               $XDG_CONFIG_HOME (else ~/.config)/<identifier>
//   AppData, AppLocalData   $XDG_DATA_HOME (else ~/.local/share)/<identifier>
//   AppCache                $XDG_CACHE_HOME (else ~/.cache)/<identifier>
//   AppLog                  <AppLocalData>/logs
//   Resource                the executable's folder
//   Desktop                 $XDG_DESKTOP_DIR, else XDG_DESKTOP_DIR in
//                           <config home>/user-dirs.dirs, else ~/Desktop
//   Document, Download      likewise (XDG_DOCUMENTS_DIR ~/Documents,
//                           XDG_DOWNLOAD_DIR ~/Downloads)
//   Home                    $HOME
//   Temp                    $TMPDIR, else /tmp
// <identifier> is the application identifier "com.morvath.app". Variables
// holding relative paths are ignored, as the XDG rules ask.

#include <filesystem>

#include "capabilities/scope_folder.hpp"
#include "facilities/paths/base_directory.hpp"
#include "facilities/paths/path_environment.hpp"
#include "result.hpp"

namespace kestrova::facilities {

Result<std::filesystem::path> resolve_directory(BaseDirectory directory,
                                                const PathEnvironment& environment);

// Resolves the folder variables of scope patterns through the same rules;
// $LOG (the system's log folder) is the application's log folder, since a
// user's program has no log folder of its own elsewhere.
class BaseFolders final : public capabilities::ScopeFolders {
 public:
  explicit BaseFolders(const PathEnvironment& environment) : environment_(environment) {}

  [[nodiscard]] std::optional<std::filesystem::path> resolve(
      capabilities::ScopeFolder folder) const override;

 private:
  const PathEnvironment& environment_;
};

}  // namespace kestrova::facilities

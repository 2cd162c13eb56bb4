#pragma once
// What the facility operations of the core need from the installation.

#include "capabilities/scope_folder.hpp"
#include "dispatch/dispatcher.hpp"
#include "facilities/fs/fs_request.hpp"
#include "facilities/paths/path_environment.hpp"
#include "settings/installation_settings.hpp"

namespace kestrova::dispatch {

// Must outlive the dispatcher the operations are added to.
struct FacilityContext {
  const facilities::PathEnvironment& environment;
  const capabilities::ScopeFolders& folders;
  const settings::InstallationSettings& settings;
};

// A file operation's arguments read, its path mapped and checked against the
// operation's scope.
struct AdmittedPath {
  facilities::FsRequest request;
  facilities::FsTarget target;
};
Result<AdmittedPath> admitted_path(const FacilityContext& context, const nlohmann::json& args,
                                   const capabilities::Scope& scope);

// path|resolve_directory, path|join, path|normalize
void add_path_operations(Dispatcher& dispatcher, const FacilityContext& context);
// fs|mkdir, read_dir, read_file, read_text_file, write_file, write_text_file,
// exists, remove; run off the main thread.
void add_file_operations(Dispatcher& dispatcher, const FacilityContext& context);
// opener|open_path, open_url, reveal_item_in_dir
void add_opener_operations(Dispatcher& dispatcher, const FacilityContext& context);

}  // namespace kestrova::dispatch

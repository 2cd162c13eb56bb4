#pragma once
// The arguments of a file operation, {path, options: {baseDir?, recursive?,
// append?, create?}}, and how they become a checked path of this machine:
// Windows mapping (drive paths under the drive root; a relative path under the
// base folder), then the operation's scope.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "capabilities/scope.hpp"
#include "facilities/paths/base_directory.hpp"
#include "facilities/paths/path_environment.hpp"
#include "result.hpp"

namespace kestrova::facilities {

struct FsOptions {
  std::optional<BaseDirectory> base_dir;
  bool recursive = false;
  bool append = false;
  bool create = true;
};

struct FsRequest {
  std::string path;  // as the page wrote it
  FsOptions options;
};

// Options that are absent or null take their defaults; options this host does
// not know are ignored; a known option of the wrong type is an error naming it.
Result<FsRequest> parse_fs_request(const nlohmann::json& args);

// A path ready for a file operation, with the text the page gave, which every
// error message shows.
struct FsTarget {
  std::filesystem::path path;
  std::string shown;
};

struct FsContext {
  const PathEnvironment& environment;
  std::filesystem::path drive_root;
  const capabilities::ScopeFolders& folders;
};

// Maps the request's path and checks it against `scope` (the Admission's scope).
// An absolute or drive path ignores `baseDir`; a relative one without it is an
// error.
Result<FsTarget> admitted_target(const FsRequest& request, const FsContext& context,
                                 const capabilities::Scope& scope);

}  // namespace kestrova::facilities

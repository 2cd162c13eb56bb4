/*
 * Turns a BaseDirectory into a path using environment variables, the user-dirs.dirs file and fixed
 * fallbacks below the home folder. resolve_directory picks the rule, and the helpers pass an
 * unknown home folder up as an error instead of inventing a path. Nothing is cached or created
 * here, so the returned folder need not exist. BaseFolders maps scope folders onto the same rules.
 */
#include "facilities/paths/base_folders.hpp"

#include <fstream>
#include <sstream>
#include <string>

#include "app/app_config_generated.hpp"
#include "facilities/paths/user_dirs.hpp"

namespace kestrova::facilities {

namespace {

// Unset, empty and relative values all count as absent, which sends the caller to its fallback or
// error.
std::optional<std::filesystem::path> absolute_variable(const PathEnvironment& environment,
                                                       std::string_view name) {
  auto value = environment.variable(name);
  if (!value || value->empty() || !std::filesystem::path(*value).is_absolute()) {
    return std::nullopt;
  }
  return std::filesystem::path(*value);
}

Result<std::filesystem::path> home_folder(const PathEnvironment& environment) {
  auto home = absolute_variable(environment, "HOME");
  if (!home) {
    return Error{"the home folder is unknown: HOME is not set to an absolute path"};
  }
  return *home;
}

// An XDG base folder: the variable when it holds an absolute path, else the
// fallback below the home folder.
Result<std::filesystem::path> xdg_folder(const PathEnvironment& environment,
                                         std::string_view variable,
                                         std::string_view fallback_below_home) {
  if (auto folder = absolute_variable(environment, variable)) {
    return *folder;
  }
  auto home = home_folder(environment);
  if (!home) {
    return home;
  }
  // The fallback must be relative: joining an absolute path would replace the home folder.
  return home.value() / std::string(fallback_below_home);
}

// Streaming from a file that did not open yields no characters, so the result is an empty string
// rather than an error.
std::string file_contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

Result<std::filesystem::path> user_folder(const PathEnvironment& environment, std::string_view key,
                                          std::string_view fallback) {
  // The environment wins over user-dirs.dirs. With HOME=/home/u and a file line
  // XDG_DESKTOP_DIR="$HOME/Work", the result is /home/u/Work; without variable or line it is
  // /home/u/Desktop.
  if (auto folder = absolute_variable(environment, key)) {
    return *folder;
  }
  // Needed before the file is read, since its values may start with $HOME. An unknown home folder
  // therefore fails here even if the file holds an absolute path.
  auto home = home_folder(environment);
  if (!home) {
    return home;
  }
  auto config = xdg_folder(environment, "XDG_CONFIG_HOME", ".config");
  if (config) {
    // A missing file is the common case and reads as empty.
    const std::string contents = file_contents(config.value() / "user-dirs.dirs");
    if (auto folder = user_dir_setting(contents, key, home.value())) {
      return *folder;
    }
  }
  return home.value() / std::string(fallback);
}

// Takes the whole Result so that a failed base passes through unchanged with its message.
Result<std::filesystem::path> app_folder(Result<std::filesystem::path> base) {
  if (!base) {
    return base;
  }
  return base.value() / app::generated::kIdentifier;
}

}  // namespace

Result<std::filesystem::path> resolve_directory(BaseDirectory directory,
                                                const PathEnvironment& environment) {
  switch (directory) {
    case BaseDirectory::app_config:
      return app_folder(xdg_folder(environment, "XDG_CONFIG_HOME", ".config"));
    case BaseDirectory::app_data:
    case BaseDirectory::app_local_data:
      return app_folder(xdg_folder(environment, "XDG_DATA_HOME", ".local/share"));
    case BaseDirectory::app_cache:
      return app_folder(xdg_folder(environment, "XDG_CACHE_HOME", ".cache"));
    case BaseDirectory::app_log: {
      // Built on the data folder so that both follow XDG_DATA_HOME: when that is /data, the logs
      // lie in the application's folder below /data.
      auto data = resolve_directory(BaseDirectory::app_local_data, environment);
      if (!data) {
        return data;
      }
      return data.value() / "logs";
    }
    case BaseDirectory::resource:
      return environment.executable_dir();
    case BaseDirectory::desktop:
      return user_folder(environment, "XDG_DESKTOP_DIR", "Desktop");
    case BaseDirectory::document:
      return user_folder(environment, "XDG_DOCUMENTS_DIR", "Documents");
    case BaseDirectory::download:
      return user_folder(environment, "XDG_DOWNLOAD_DIR", "Downloads");
    case BaseDirectory::home:
      return home_folder(environment);
    case BaseDirectory::temp:
      if (auto folder = absolute_variable(environment, "TMPDIR")) {
        return *folder;
      }
      return std::filesystem::path("/tmp");
  }
  // Every enumerator returns above, so only a value outside the enumeration gets here.
  return Error{"unknown base folder"};
}

std::optional<std::filesystem::path> BaseFolders::resolve(capabilities::ScopeFolder folder) const {
  using capabilities::ScopeFolder;
  // The cases below replace this start value. A ScopeFolder value without a case would resolve as
  // app_config, so a new one needs its own.
  BaseDirectory directory = BaseDirectory::app_config;
  switch (folder) {
    case ScopeFolder::app_config:
      directory = BaseDirectory::app_config;
      break;
    case ScopeFolder::app_data:
      directory = BaseDirectory::app_data;
      break;
    case ScopeFolder::app_local_data:
      directory = BaseDirectory::app_local_data;
      break;
    case ScopeFolder::app_cache:
      directory = BaseDirectory::app_cache;
      break;
    case ScopeFolder::app_log:
    case ScopeFolder::log:
      directory = BaseDirectory::app_log;
      break;
    case ScopeFolder::temp:
      directory = BaseDirectory::temp;
      break;
    case ScopeFolder::download:
      directory = BaseDirectory::download;
      break;
    case ScopeFolder::resource:
      directory = BaseDirectory::resource;
      break;
  }
  auto resolved = resolve_directory(directory, environment_);
  if (!resolved) {
    // The return type has no room for a message, so the reason is dropped.
    return std::nullopt;
  }
  return resolved.value();
}

}  // namespace kestrova::facilities

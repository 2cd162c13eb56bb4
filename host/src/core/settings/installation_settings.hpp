#pragma once
// The installation's settings: kestrova.settings.json beside the executable,
// read once at start-up. Every key is optional (a missing file means all
// defaults); unknown keys and keys of the wrong type are errors, so a typing
// error never silently falls back to a default.
//
//   judgePassword            text   ""  the local judge's HTTP Basic password
//   debugServerAddress       text   ""  the login page's debug server (host:port)
//   analyticsScriptAddress   text   ""  page-view statistics script; "" = disabled
//   analyticsSiteId          text   ""  its site identifier
//   analyticsInBridgeWindows bool false whether windows with the host bridge may
//                                       load that script (all of the app's do)
//   iconServiceAddress       text   "https://api.iconify.design"
//   driveRoot                text   <local-data folder>/com.morvath.app/drives;
//                                       absolute; where "X:\..." paths live
//   openerCommand            text   "xdg-open"; the program that opens paths
//                                       and addresses with their default program
// A "$comment" key is allowed and ignored. The settings hold a secret (the
// judge password): nothing here prints values, and errors name keys only.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "facilities/paths/path_environment.hpp"
#include "result.hpp"

namespace kestrova::settings {

inline constexpr std::string_view kSettingsFileName = "kestrova.settings.json";

struct InstallationSettings {
  std::string judge_password;
  std::string debug_server_address;
  std::string analytics_script_address;
  std::string analytics_site_id;
  bool analytics_in_bridge_windows = false;
  std::string icon_service_address;
  std::filesystem::path drive_root;
  std::string opener_command;
};

// The development defaults; fails only when the local-data folder is unknown.
Result<InstallationSettings> default_settings(const facilities::PathEnvironment& environment);

// Reads `file` over `defaults`. Errors name the file and, for a bad key, the key.
Result<InstallationSettings> load_settings(const std::filesystem::path& file,
                                           const InstallationSettings& defaults);

// The same over the defaults of this machine's environment.
Result<InstallationSettings> load_settings(const std::filesystem::path& file);

// <executable's folder>/kestrova.settings.json
std::filesystem::path settings_file_beside(const std::filesystem::path& executable_dir);

// What every page may read: every key except driveRoot and openerCommand,
// under the file's key names. The judge password is among them because the
// pages call the judge themselves.
nlohmann::json page_settings(const InstallationSettings& settings);

}  // namespace kestrova::settings

/*
 * Turns a settings file into an InstallationSettings by laying the keys it holds over a set of
 * defaults. load_settings reads and parses the file, then apply() refuses unknown keys, copies the
 * values whose type fits and checks the drive root and the opener. This happens on a copy of the
 * defaults, so a failure yields an error and no half-applied settings. page_settings goes the
 * other way and turns the part meant for pages into JSON.
 */
#include "settings/installation_settings.hpp"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "facilities/fs/fs_ops.hpp"
#include "facilities/fs/os_error.hpp"
#include "facilities/paths/base_folders.hpp"
#include "json/quiet_parse.hpp"

namespace kestrova::settings {

namespace {

using nlohmann::json;

constexpr std::string_view kDefaultIconService = "https://api.iconify.design";
constexpr std::string_view kDefaultOpener = "xdg-open";

Error fault(const std::filesystem::path& file, const std::string& what) {
  return Error{"installation settings " + file.string() + ": " + what};
}

// A missing key leaves `target` untouched, so the default already in it stays. A key that is
// present must hold a text: null is refused, while "" replaces the default.
Status read_text(const std::filesystem::path& file, const json& document, const char* key,
                 std::string& target) {
  if (!document.contains(key)) {
    return ok_status();
  }
  if (!document.at(key).is_string()) {
    return fault(file, std::string("the key \"") + key + "\" must be a text");
  }
  target = document.at(key).get<std::string>();
  return ok_status();
}

// The same rule as read_text for a flag: 0, 1 and "true" are refused, not converted.
Status read_flag(const std::filesystem::path& file, const json& document, const char* key,
                 bool& target) {
  if (!document.contains(key)) {
    return ok_status();
  }
  if (!document.at(key).is_boolean()) {
    return fault(file, std::string("the key \"") + key + "\" must be true or false");
  }
  target = document.at(key).get<bool>();
  return ok_status();
}

// Writes into `settings` as it goes, so after a fault some fields may already be changed; the
// caller must then drop the object.
Status apply(const std::filesystem::path& file, const json& document,
             InstallationSettings& settings) {
  // A new key must be listed here as well as read below, or it is refused as unknown. "$comment"
  // is listed but not read, so its value may have any type.
  static constexpr std::array<std::string_view, 9> kKnownKeys = {
      "$comment",           "judgePassword",
      "debugServerAddress", "analyticsScriptAddress",
      "analyticsSiteId",    "analyticsInBridgeWindows",
      "iconServiceAddress", "driveRoot",
      "openerCommand"};
  // Names are compared exactly, so "driveroot" is reported as unknown and not taken for
  // "driveRoot".
  for (const auto& [key, value] : document.items()) {
    if (std::find(kKnownKeys.begin(), kKnownKeys.end(), key) == kKnownKeys.end()) {
      return fault(file, "unknown key \"" + key + "\"");
    }
  }
  // read_text fills strings, so the path takes a detour through one. Without a driveRoot key the
  // default comes back out and passes the same checks.
  std::string drive_root = settings.drive_root.string();
  // The pairs are read in this order and the first fault ends the loop, so a file with several bad
  // keys reports one of them.
  for (const auto& [key, target] :
       {std::pair{"judgePassword", &settings.judge_password},
        std::pair{"debugServerAddress", &settings.debug_server_address},
        std::pair{"analyticsScriptAddress", &settings.analytics_script_address},
        std::pair{"analyticsSiteId", &settings.analytics_site_id},
        std::pair{"iconServiceAddress", &settings.icon_service_address},
        std::pair{"driveRoot", &drive_root},
        std::pair{"openerCommand", &settings.opener_command}}) {
    if (auto status = read_text(file, document, key, *target); !status) {
      return status;
    }
  }
  if (auto status = read_flag(file, document, "analyticsInBridgeWindows",
                              settings.analytics_in_bridge_windows);
      !status) {
    return status;
  }
  if (!std::filesystem::path(drive_root).is_absolute()) {
    return fault(file, "the key \"driveRoot\" must be an absolute folder");
  }
  // Normalised as text, without touching the disk: "/data/x/../drives" becomes "/data/drives", and
  // the folder need not exist.
  settings.drive_root = std::filesystem::path(drive_root).lexically_normal();
  if (settings.opener_command.empty()) {
    return fault(file, "the key \"openerCommand\" may not be empty");
  }
  return ok_status();
}

}  // namespace

Result<InstallationSettings> default_settings(const facilities::PathEnvironment& environment) {
  auto local_data =
      facilities::resolve_directory(facilities::BaseDirectory::app_local_data, environment);
  if (!local_data) {
    return Error{"cannot choose the default drive root: " + local_data.error()};
  }
  // Fields not set below keep their initial values: empty texts, and false for the flag.
  InstallationSettings settings;
  settings.icon_service_address = kDefaultIconService;
  settings.drive_root = local_data.value() / "drives";
  settings.opener_command = kDefaultOpener;
  return settings;
}

Result<InstallationSettings> load_settings(const std::filesystem::path& file,
                                           const InstallationSettings& defaults) {
  std::error_code status_error;
  const auto file_status = std::filesystem::status(file, status_error);
  // Tested before the error code, which may be set for a missing file as well; the other order
  // would turn the permitted absence into a fault.
  if (file_status.type() == std::filesystem::file_type::not_found) {
    return defaults;
  }
  if (status_error) {
    return fault(file, "cannot be read: " + facilities::os_error_text(status_error.value()));
  }
  auto contents = facilities::read_text_file({file, file.string()});
  if (!contents) {
    return fault(file, contents.error());
  }
  auto document = json_text::quiet_parse(contents.value());
  if (!document) {
    return fault(file, "is not valid JSON: " + document.error());
  }
  // A list or a bare number is valid JSON too, but has no keys for apply() to look up.
  if (!document.value().is_object()) {
    return fault(file, "must hold a JSON object");
  }
  InstallationSettings settings = defaults;
  try {
    if (auto status = apply(file, document.value(), settings); !status) {
      return Error{status.error()};
    }
  } catch (const nlohmann::json::exception&) {
    // Not expected once the types are checked; the library's text is not
    // passed on, since it may quote a value.
    return fault(file, "cannot be read as settings");
  }
  return settings;
}

// The defaults are chosen first, so an unknown local-data folder is an error even if the file sets
// driveRoot.
Result<InstallationSettings> load_settings(const std::filesystem::path& file) {
  const facilities::SystemPathEnvironment environment;
  auto defaults = default_settings(environment);
  if (!defaults) {
    return defaults;
  }
  return load_settings(file, defaults.value());
}

std::filesystem::path settings_file_beside(const std::filesystem::path& executable_dir) {
  return executable_dir / kSettingsFileName;
}

// Lists its keys one by one, so a new setting stays hidden from the pages until it is added here.
json page_settings(const InstallationSettings& settings) {
  return {{"judgePassword", settings.judge_password},
          {"debugServerAddress", settings.debug_server_address},
          {"analyticsScriptAddress", settings.analytics_script_address},
          {"analyticsSiteId", settings.analytics_site_id},
          {"analyticsInBridgeWindows", settings.analytics_in_bridge_windows},
          {"iconServiceAddress", settings.icon_service_address}};
}

}  // namespace kestrova::settings

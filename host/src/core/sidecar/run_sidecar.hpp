#pragma once
// The host's own command: runs a companion program installed in a folder of
// its own beside the host executable and replies with what it printed.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "result.hpp"

namespace kestrova {

inline constexpr std::string_view kRunSidecarCommand = "run_sidecar";
inline constexpr std::string_view kAppNameArgument = "appName";

inline constexpr std::string_view kResourceDirErrorPrefix = "Failed to get resource directory: ";
inline constexpr std::string_view kExecutableNotFoundPrefix = "Executable not found: ";
inline constexpr std::string_view kExecutableSuffix = ".exe";

// The refusal of a call whose `appName` is missing or not a text.
std::string app_name_argument_error_text();

// Runs <resource folder>/<appName>/<appName>.exe with no arguments in its own
// folder and waits for it. Exit code 0 → the standard output; any other end →
// an error whose text is the standard error (both decoded lossily as UTF-8).
// Blocks the calling thread until the program ends; calls may run concurrently.
Result<std::string> run_sidecar(const nlohmann::json& args,
                                const Result<std::filesystem::path>& resource_folder);

}  // namespace kestrova

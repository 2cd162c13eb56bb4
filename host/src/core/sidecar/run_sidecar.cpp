/*
 * Turns a JSON call into one run of a companion program, and the program's output into the reply.
 * The argument is read and validated first, then the resource folder's own result is checked, and
 * only then is a path built, looked up and handed to run_process. Each step returns its error at
 * once, so later steps can rely on what the earlier ones established.
 */
#include "sidecar/run_sidecar.hpp"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "sidecar/app_name.hpp"
#include "sidecar/process_runner.hpp"
#include "sidecar/quote_escaped.hpp"
#include "text/utf8_lossy.hpp"

namespace kestrova {
namespace {

Result<std::string> read_app_name(const nlohmann::json& args) {
  if (!args.is_object()) {
    return Error{app_name_argument_error_text()};
  }
  const auto member = args.find(kAppNameArgument);
  if (member == args.end() || !member->is_string()) {
    return Error{app_name_argument_error_text()};
  }
  return member->get<std::string>();
}

// Follows symbolic links: a dangling link counts as absent.
bool has_file_system_entry(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string app_name_argument_error_text() {
  return "invalid args `" + std::string(kAppNameArgument) + "` for command `" +
         std::string(kRunSidecarCommand) + "`: expected a text value";
}

Result<std::string> run_sidecar(const nlohmann::json& args,
                                const Result<std::filesystem::path>& resource_folder) {
  Result<std::string> app_name = read_app_name(args);
  if (!app_name) {
    return app_name;
  }
  // Must come before the path is built, since the name serves as both folder and file name there.
  if (const Status valid = validate_app_name(app_name.value()); !valid) {
    return Error{valid.error()};
  }
  if (!resource_folder) {
    return Error{std::string(kResourceDirErrorPrefix) + resource_folder.error()};
  }

  const std::filesystem::path program_folder = resource_folder.value() / app_name.value();
  // With the name "viewer" this is viewer/viewer.exe below the resource folder.
  const std::filesystem::path program_file =
      program_folder / (app_name.value() + std::string(kExecutableSuffix));
  if (!has_file_system_entry(program_file)) {
    // The reply travels as JSON text, so a path with non-UTF-8 bytes is shown lossily.
    return Error{std::string(kExecutableNotFoundPrefix) +
                 quote_escaped(decode_utf8_lossy(program_file.native()))};
  }

  Result<ProcessOutput> output = run_process(program_file, program_folder);
  if (!output) {
    return Error{output.error()};
  }
  // An end by signal also fails this test, so the reply is then whatever reached standard error,
  // possibly an empty text.
  if (output.value().end.succeeded()) {
    return decode_utf8_lossy(output.value().standard_output);
  }
  return Error{decode_utf8_lossy(output.value().standard_error)};
}

}  // namespace kestrova

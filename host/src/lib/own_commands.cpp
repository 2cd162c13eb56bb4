/*
 * Answers the one command the host implements itself by running the sidecar on a background task;
 * other names are left to the dispatcher.
 */
#include "own_commands.hpp"

#include "commands/background.hpp"
#include "sidecar/run_sidecar.hpp"

namespace kestrova::shell {

OwnCommands::OwnCommands(ResourceFolder resource_folder)
    : resource_folder_(std::move(resource_folder)) {}

bool OwnCommands::handle(const std::string& name, const nlohmann::json& args,
                         const commands::Caller& /*caller*/, commands::Respond& respond) {
  if (name != kRunSidecarCommand) {
    return false;
  }
  // The responder is moved only once the name matches, so a caller that gets false still holds it.
  commands::run_in_background([args, respond = std::move(respond), folder = resource_folder_]() {
    auto output = run_sidecar(args, folder());
    respond(output.ok() ? commands::Reply::of_json(output.value())
                        : commands::Reply::of_error(output.error()));
  });
  return true;
}

}  // namespace kestrova::shell

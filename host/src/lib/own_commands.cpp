#include "own_commands.hpp"

#include <thread>

#include "sidecar/run_sidecar.hpp"

namespace kestrova::shell {

OwnCommands::OwnCommands(ResourceFolder resource_folder)
    : resource_folder_(std::move(resource_folder)) {}

bool OwnCommands::handle(const std::string& name, const nlohmann::json& args,
                         const commands::Caller& /*caller*/, commands::Respond& respond) {
  if (name != kRunSidecarCommand) {
    return false;
  }
  std::thread([args, respond = std::move(respond), folder = resource_folder_]() {
    auto output = run_sidecar(args, folder());
    respond(output.ok() ? commands::Reply::of_json(output.value())
                        : commands::Reply::of_error(output.error()));
  }).detach();
  return true;
}

}  // namespace kestrova::shell

#pragma once
// The host's own command handler: knows `run_sidecar`.

#include <filesystem>
#include <functional>

#include "commands/command_handler.hpp"
#include "result.hpp"

namespace kestrova::shell {

class OwnCommands final : public commands::CommandHandler {
 public:
  using ResourceFolder = std::function<Result<std::filesystem::path>()>;
  explicit OwnCommands(ResourceFolder resource_folder);

  // Each `run_sidecar` runs as its own task on a worker thread and answers
  // when the program has ended; the caller is not blocked meanwhile.
  bool handle(const std::string& name, const nlohmann::json& args, const commands::Caller& caller,
              commands::Respond& respond) override;

 private:
  ResourceFolder resource_folder_;
};

}  // namespace kestrova::shell

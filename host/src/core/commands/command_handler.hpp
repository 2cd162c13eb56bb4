#pragma once
// The host's own commands, and the text every call gets whose identifier
// nothing knows.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "commands/reply.hpp"

namespace kestrova::commands {

// `handle` answers true when it took the call (and then answers it through
// `respond`, possibly later, from any thread), false otherwise.
class CommandHandler {
 public:
  virtual ~CommandHandler() = default;
  virtual bool handle(const std::string& name, const nlohmann::json& args, const Caller& caller,
                      Respond& respond) = 0;
};

// "Command <name> not found"
std::string not_found_text(std::string_view name);

}  // namespace kestrova::commands

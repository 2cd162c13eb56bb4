#pragma once
// Routes a page's call by its command identifier. The host's own commands are
// offered to the command handler; what nobody handles is answered with the
// not-found text.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "commands/reply.hpp"

namespace kestrova::commands {

// The host's own commands. `handle` answers true when it took the call (and
// then answers it through `respond`, possibly later), false otherwise.
class CommandHandler {
 public:
  virtual ~CommandHandler() = default;
  virtual bool handle(const std::string& name, const nlohmann::json& args, const Caller& caller,
                      Respond& respond) = 0;
};

std::string not_found_text(std::string_view name);

class Dispatcher {
 public:
  explicit Dispatcher(CommandHandler& own_commands) : own_commands_(own_commands) {}

  void dispatch(const std::string& name, const nlohmann::json& args, const Caller& caller,
                Respond respond) const;

 private:
  CommandHandler& own_commands_;
};

}  // namespace kestrova::commands

/*
 * Offers each call to the host's own commands and answers those they decline with an error.
 */
#include "commands/dispatcher.hpp"

namespace kestrova::commands {

std::string not_found_text(std::string_view name) {
  std::string text = "Command ";
  text.append(name);
  text.append(" not found");
  return text;
}

void Dispatcher::dispatch(const std::string& name, const nlohmann::json& args, const Caller& caller,
                          Respond respond) const {
  // `respond` goes by reference, so a handler that returns false must leave it usable for the
  // answer below.
  if (own_commands_.handle(name, args, caller, respond)) {
    return;
  }
  respond(Reply::of_error(not_found_text(name)));
}

}  // namespace kestrova::commands

/*
 * Builds the error text for an unknown command: "foo" gives "Command foo not found".
 */
#include "commands/command_handler.hpp"

namespace kestrova::commands {

std::string not_found_text(std::string_view name) {
  std::string text = "Command ";
  text.append(name);
  text.append(" not found");
  return text;
}

}  // namespace kestrova::commands

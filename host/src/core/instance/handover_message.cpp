/*
 * Converts a Handover to one JSON object and back. Decoding checks both fields before use and
 * returns an error for anything malformed, while fields it does not know are ignored.
 */
#include "instance/handover_message.hpp"

#include <nlohmann/json.hpp>

namespace kestrova {
namespace {

constexpr std::string_view kArgsField = "args";
constexpr std::string_view kWorkingDirField = "working_dir";

Error malformed(std::string_view detail) {
  return Error{"Malformed hand-over message: " + std::string(detail)};
}

}  // namespace

std::string encode_handover(const Handover& handover) {
  nlohmann::json message = nlohmann::json::object();
  message[kArgsField] = handover.args;
  message[kWorkingDirField] = handover.working_dir;
  // Arguments and folder names may hold bytes that are not UTF-8. The replace handler writes
  // U+FFFD for them where dump would otherwise throw, so such texts do not round-trip exactly.
  return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Result<Handover> decode_handover(std::string_view message) {
  // The false argument turns parse exceptions into a discarded value, tested next.
  const nlohmann::json parsed = nlohmann::json::parse(message, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    return malformed("not a JSON object");
  }
  const auto args = parsed.find(kArgsField);
  if (args == parsed.end() || !args->is_array()) {
    return malformed("\"args\" must be a list of texts");
  }
  Handover handover;
  handover.args.reserve(args->size());
  // An empty list is accepted, but one element that is not a text rejects the whole message.
  for (const nlohmann::json& arg : *args) {
    if (!arg.is_string()) {
      return malformed("\"args\" must be a list of texts");
    }
    handover.args.push_back(arg.get<std::string>());
  }
  const auto working_dir = parsed.find(kWorkingDirField);
  if (working_dir == parsed.end() || !working_dir->is_string()) {
    return malformed("\"working_dir\" must be a text");
  }
  handover.working_dir = working_dir->get<std::string>();
  return handover;
}

}  // namespace kestrova

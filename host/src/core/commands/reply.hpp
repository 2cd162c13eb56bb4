#pragma once
// The one answer a host call receives: a JSON value, raw bytes or an error text.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace kestrova::commands {

// nlohmann::json checks its invariants on moves, which tidy takes for a throw.
struct Reply {  // NOLINT(bugprone-exception-escape)
  enum class Kind { Json, Bytes, Error };

  Kind kind = Kind::Json;
  nlohmann::json json;
  std::vector<std::uint8_t> bytes;
  std::string error;

  static Reply of_json(nlohmann::json value) {
    Reply reply;
    reply.json = std::move(value);
    return reply;
  }
  static Reply of_bytes(std::vector<std::uint8_t> data) {
    Reply reply;
    reply.kind = Kind::Bytes;
    reply.bytes = std::move(data);
    return reply;
  }
  static Reply of_error(std::string text) {
    Reply reply;
    reply.kind = Kind::Error;
    reply.error = std::move(text);
    return reply;
  }
};

// Called exactly once per call, from any thread; the platform layer carries the
// reply back to the main thread.
using Respond = std::function<void(Reply)>;

// Who made a call: the label of the calling window and the origin of its page.
struct Caller {
  std::string label;
  std::string origin;
};

// One call of a page: the command identifier, its named arguments, raw bytes
// that came with it (file contents), and who made it.
struct Call {
  std::string command;
  nlohmann::json args = nlohmann::json::object();
  std::vector<std::uint8_t> payload;
  Caller caller;
};

}  // namespace kestrova::commands

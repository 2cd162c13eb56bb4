/*
 * Builds the script that gives a page its bridge object, and the random token that the script and
 * the host share. bridge_script copies a JavaScript template and fills its placeholders one after
 * another with JSON text. In the page, invoke sends the token with each call and sorts the answer
 * by its reply header, while receive passes host events to the handlers registered by number. The
 * same token has to reach is_admitted as the expected one, or the page's calls are refused.
 */
#include "bridge/bridge_script.hpp"

#include <sys/random.h>

#include <array>
#include <cstdint>

#include "bridge/protocol.hpp"

namespace kestrova::bridge {

namespace {

// @META@, @TOKEN@, @URL@ and the header names are replaced with JSON literals.
constexpr std::string_view kTemplate = R"JS((() => {
  if (Object.prototype.hasOwnProperty.call(window, "__KESTROVA__")) return;
  const metadata = Object.freeze(@META@);
  const token = @TOKEN@;
  const handlers = new Map();
  let nextHandler = 1;
  // File contents travel as raw bytes; their named arguments then ride in a header.
  async function invoke(command, args, payload) {
    const headers = { [@COMMAND_HEADER@]: String(command), [@TOKEN_HEADER@]: token };
    const namedArgs = args === undefined ? {} : args;
    let body;
    if (payload instanceof Uint8Array || payload instanceof ArrayBuffer) {
      headers["Content-Type"] = "application/octet-stream";
      headers[@ARGS_HEADER@] = encodeURIComponent(JSON.stringify(namedArgs));
      body = payload;
    } else {
      headers["Content-Type"] = "application/json";
      body = JSON.stringify(namedArgs);
    }
    const response = await fetch(@URL@, { method: "POST", headers, body });
    const kind = response.headers.get(@REPLY_HEADER@);
    if (kind === "bytes") return new Uint8Array(await response.arrayBuffer());
    const text = await response.text();
    if (kind === "json") return JSON.parse(text);
    throw text;
  }
  function registerHandler(handler) {
    const id = nextHandler++;
    handlers.set(id, handler);
    return id;
  }
  function unregisterHandler(id) {
    handlers.delete(id);
  }
  // Called by the host with {event, payload, handlers}.
  function receive(message) {
    for (const id of message.handlers) {
      const handler = handlers.get(id);
      if (!handler) continue;
      try {
        handler({ event: message.event, id, payload: message.payload });
      } catch (error) {
        console.error(error);
      }
    }
  }
  Object.defineProperty(window, "__KESTROVA__", {
    value: Object.freeze({ metadata, invoke, registerHandler, unregisterHandler, receive }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();
)JS";

// Replaces each occurrence in place. The search resumes behind the inserted value, so a value that
// contains its own placeholder cannot make the loop run forever.
void replace_all(std::string& text, std::string_view placeholder, const std::string& value) {
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

// A JSON string literal is also a JavaScript one: the quotes are included and quotes, backslashes
// and control characters inside are escaped. The template therefore puts no quotes around its
// placeholders. Text that is not valid UTF-8 makes dump throw.
std::string js_string(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

}  // namespace

std::string bridge_script(const BridgeMetadata& metadata, std::string_view token) {
  const nlohmann::json meta = {
      {"label", metadata.label}, {"version", metadata.version}, {"settings", metadata.settings}};
  std::string script(kTemplate);
  replace_all(script, "@META@", meta.dump());
  // The closing @ is part of the placeholder, so this pass leaves @TOKEN_HEADER@ in the template
  // alone.
  replace_all(script, "@TOKEN@", js_string(token));
  replace_all(script, "@URL@", js_string(std::string(kAppOrigin) + std::string(kInvokePath)));
  replace_all(script, "@COMMAND_HEADER@", js_string(kCommandHeader));
  replace_all(script, "@TOKEN_HEADER@", js_string(kTokenHeader));
  replace_all(script, "@ARGS_HEADER@", js_string(kArgsHeader));
  replace_all(script, "@REPLY_HEADER@", js_string(kReplyHeader));
  return script;
}

std::string make_token() {
  std::array<std::uint8_t, 16> random{};
  // With flags 0 the call waits until the system's random source is ready. A short read counts as
  // failure too, so a token never contains bytes left at zero by an incomplete fill. The empty
  // result matches no call, since is_admitted refuses an empty expected token.
  if (getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
    return {};
  }
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string token;
  token.reserve(random.size() * 2);
  for (auto byte : random) {
    // The high half comes first: byte 0xA7 becomes "a7", and 16 bytes give 32 digits.
    token.push_back(kHex[byte >> 4U]);
    token.push_back(kHex[byte & 0x0FU]);
  }
  return token;
}

}  // namespace kestrova::bridge

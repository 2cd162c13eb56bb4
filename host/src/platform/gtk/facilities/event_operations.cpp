/*
 * Registers the event commands and the save-dialog command that pages call on the dispatcher. Each
 * event handler validates its arguments in turn, answers with the first error it meets, and
 * otherwise acts on the host and then answers. Listening stores a handler id under the calling
 * window's label; a later emit goes through GtkHost::emit, which asks the event hub for the
 * registrations that match. The lambdas hold the host by reference, so it must outlive every call
 * dispatched through them.
 */
#include "commands/arguments.hpp"
#include "events/event_hub.hpp"
#include "gtk/facilities/gtk_operations.hpp"
#include "gtk/gtk_host.hpp"

namespace kestrova::platform::gtk {

namespace {

using commands::Reply;

Result<std::string> event_name(const nlohmann::json& args) {
  auto event = args.find("event");
  // The type test has to come before get<std::string>(), which throws on a value that is not a
  // string.
  if (event == args.end() || !event->is_string() ||
      !events::is_valid_event_name(event->get<std::string>())) {
    return Error{commands::argument_error("event", "a name of letters, digits and -/:_")};
  }
  return event->get<std::string>();
}

Result<std::uint64_t> handler_id(const nlohmann::json& args) {
  auto handler = args.find("handler");
  // Parsed JSON holds 7 as an unsigned number, but -1 as a signed one and 7.0 as a float, so only
  // the first passes.
  if (handler == args.end() || !handler->is_number_unsigned()) {
    return Error{commands::argument_error("handler", "a handler id")};
  }
  return handler->get<std::uint64_t>();
}

// A missing or null target means every window.
Result<std::optional<std::string>> target_label(const nlohmann::json& args) {
  auto target = args.find("target");
  // An empty optional inside a successful Result is a valid answer, distinct from the error given
  // for a target of the wrong type.
  if (target == args.end() || target->is_null()) return std::optional<std::string>{};
  if (!target->is_string()) return Error{commands::argument_error("target", "a window label")};
  return std::optional<std::string>(target->get<std::string>());
}

}  // namespace

void add_event_operations(dispatch::Dispatcher& dispatcher, GtkHost& host) {
  dispatcher.add("event|listen", [&host](commands::Call& call, const capabilities::Scope&,
                                         commands::Respond& respond) {
    auto event = event_name(call.args);
    if (!event) return respond(Reply::of_error(event.error()));
    auto handler = handler_id(call.args);
    if (!handler) return respond(Reply::of_error(handler.error()));
    auto target = target_label(call.args);
    if (!target) return respond(Reply::of_error(target.error()));
    // The label comes from the call's caller and not from its arguments, so a page registers
    // handlers under its own window only.
    host.events().listen({call.caller.label, event.value(), target.value(), handler.value()});
    respond(Reply::of_json(handler.value()));
  });
  dispatcher.add("event|unlisten", [&host](commands::Call& call, const capabilities::Scope&,
                                           commands::Respond& respond) {
    auto event = event_name(call.args);
    if (!event) return respond(Reply::of_error(event.error()));
    auto handler = handler_id(call.args);
    if (!handler) return respond(Reply::of_error(handler.error()));
    host.events().unlisten(call.caller.label, event.value(), handler.value());
    respond(Reply::of_json(nullptr));
  });
  dispatcher.add("event|emit", [&host](commands::Call& call, const capabilities::Scope&,
                                       commands::Respond& respond) {
    auto event = event_name(call.args);
    if (!event) return respond(Reply::of_error(event.error()));
    // A missing payload is sent as null. The value() call needs an object, which holds here
    // because event_name has already found a member in args.
    host.emit(event.value(), call.args.value("payload", nlohmann::json()), std::nullopt);
    respond(Reply::of_json(nullptr));
  });
  dispatcher.add("event|emit_to", [&host](commands::Call& call, const capabilities::Scope&,
                                          commands::Respond& respond) {
    auto event = event_name(call.args);
    if (!event) return respond(Reply::of_error(event.error()));
    auto target = target_label(call.args);
    // An absent target is refused as well as a malformed one; passed on as an empty optional, it
    // would turn this into a broadcast to every window.
    if (!target || !target.value()) {
      return respond(Reply::of_error(commands::argument_error("target", "a window label")));
    }
    host.emit(event.value(), call.args.value("payload", nlohmann::json()), target.value());
    respond(Reply::of_json(nullptr));
  });
}

void add_dialog_operations(dispatch::Dispatcher& dispatcher, GtkHost& host) {
  dispatcher.add("dialog|save", [&host](commands::Call& call, const capabilities::Scope&,
                                        commands::Respond& respond) {
    // The responder is moved along because the answer is known only once the user closes the
    // dialog, after this handler has returned.
    host.show_save_dialog(call.caller.label, call.args.value("options", nlohmann::json()),
                          std::move(respond));
  });
}

}  // namespace kestrova::platform::gtk

/*
 * Checks a call against the capability set before anything runs, then passes it to the own
 * commands, a refusal or a registered operation.
 */
#include "dispatch/dispatcher.hpp"

#include "bridge/admission.hpp"

namespace kestrova::dispatch {

// Adding the same identifier again replaces the earlier implementation.
void Dispatcher::add(const std::string& operation, Operation implementation) {
  operations_[operation] = std::move(implementation);
}

void Dispatcher::dispatch(commands::Call call, commands::Respond respond) const {
  const capabilities::Admission admission =
      capabilities_.check(call.command, call.caller.label, call.caller.origin);
  switch (admission.verdict()) {
    case capabilities::Admission::Verdict::unknown:
      if (!own_commands_.handle(call.command, call.args, call.caller, respond)) {
        respond(commands::Reply::of_error(commands::not_found_text(call.command)));
      }
      return;
    case capabilities::Admission::Verdict::refused:
      respond(commands::Reply::of_error(admission.error_text()));
      return;
    case capabilities::Admission::Verdict::admitted:
      break;
  }
  // Admission does not prove that an implementation was added, so the lookup can still fail.
  auto found = operations_.find(call.command);
  if (found == operations_.end()) {
    respond(commands::Reply::of_error(bridge::not_allowed_text(call.command)));
    return;
  }
  // `call` and `admission` end with this function: an operation that answers later must move the
  // call away and finish with the scope before returning.
  found->second(call, admission.scope(), respond);
}

}  // namespace kestrova::dispatch

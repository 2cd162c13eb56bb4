/*
 * Answers calls from the finished set. check looks up the operation, weighs label, origin and
 * scope, and packs the verdict into an Admission, whose error_text words a refusal for the caller.
 * Nothing here changes the set.
 */
#include "capabilities/capability_set.hpp"

#include <algorithm>

#include "bridge/admission.hpp"
#include "bridge/protocol.hpp"
#include "commands/command_handler.hpp"

namespace kestrova::capabilities {

std::string Admission::error_text() const {
  switch (verdict_) {
    case Verdict::unknown:
      return commands::not_found_text(operation_);
    case Verdict::refused:
      return bridge::not_allowed_text(operation_);
    case Verdict::admitted:
      // An admitted call has no error, so the text is empty.
      break;
  }
  return {};
}

Admission CapabilitySet::check(std::string_view operation_id, std::string_view label,
                               std::string_view origin) const {
  const auto found = operations_.find(operation_id);
  if (found == operations_.end()) {
    // Without an admission there is no scope to point to, so scope() may be called only after
    // admitted() has returned true.
    return {Admission::Verdict::unknown, operation_id, nullptr};
  }
  const Operation& operation = found->second;
  const bool granted =
      std::find(operation.labels.begin(), operation.labels.end(), label) != operation.labels.end();
  // An operation whose command scope admits nothing (the shell's execute and
  // spawn) could never run; it is refused outright.
  const bool runnable = !(operation.has_command_scope && operation.scope.admits_nothing());
  if (origin != bridge::kAppOrigin || !granted || !runnable) {
    return {Admission::Verdict::refused, operation_id, nullptr};
  }
  return {Admission::Verdict::admitted, operation_id, &operation.scope};
}

}  // namespace kestrova::capabilities

#pragma once
// The capability set: which window label may call which host facility
// operation, and the scope each admitted operation checks its arguments
// against. Built once at start-up and immutable afterwards, so checks need no
// lock and may run on any thread.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "capabilities/scope.hpp"
#include "result.hpp"

namespace kestrova::capabilities {

class CapabilitySet;

// The answer to one call. A scope is present only for an admitted call; it
// belongs to the CapabilitySet and lives as long as it does.
class Admission {
 public:
  enum class Verdict { unknown, refused, admitted };

  [[nodiscard]] Verdict verdict() const { return verdict_; }
  [[nodiscard]] bool admitted() const { return verdict_ == Verdict::admitted; }
  // The union of the operation's command scopes and its facility's global scope.
  [[nodiscard]] const Scope& scope() const { return *scope_; }
  // The text the caller answers with when the call is not admitted:
  // "Command <id> not found" or "Command <id> not allowed by ACL".
  [[nodiscard]] std::string error_text() const;

 private:
  friend class CapabilitySet;
  Admission(Verdict verdict, std::string_view operation, const Scope* scope)
      : verdict_(verdict), operation_(operation), scope_(scope) {}

  Verdict verdict_;
  std::string operation_;
  const Scope* scope_;
};

class CapabilitySet {
 public:
  // `operations_json` is the table of operation identifiers, `capabilities_json`
  // the grants and scopes (host/config/README.md describes both).
  static Result<CapabilitySet> parse(std::string_view operations_json,
                                     std::string_view capabilities_json);

  // Moving keeps the scopes that earlier admissions point to; copying would not.
  CapabilitySet(const CapabilitySet&) = delete;
  CapabilitySet& operator=(const CapabilitySet&) = delete;
  CapabilitySet(CapabilitySet&&) noexcept = default;
  CapabilitySet& operator=(CapabilitySet&&) noexcept = default;
  ~CapabilitySet() = default;

  // Unknown when the identifier is not in the table; refused when the page is
  // not of the app's own origin (compared exactly), the label holds no grant
  // for the operation, or the operation's scope can admit no argument at all;
  // admitted otherwise.
  [[nodiscard]] Admission check(std::string_view operation_id, std::string_view label,
                                std::string_view origin) const;

  [[nodiscard]] bool is_known(std::string_view operation_id) const {
    return operations_.find(operation_id) != operations_.end();
  }

 private:
  friend class CapabilitySetParser;
  CapabilitySet() = default;

  struct Operation {
    std::vector<std::string> labels;  // windows granted this operation
    Scope scope;                      // command scopes and the facility's global scope
    bool has_command_scope = false;
  };

  std::map<std::string, Operation, std::less<>> operations_;
};

}  // namespace kestrova::capabilities

/*
 * Parses the two embedded JSON texts into one capability set, marking a parse error as coming from
 * the build.
 */
#include "capabilities/compiled_capabilities.hpp"

namespace kestrova::capabilities {

Result<CapabilitySet> compiled_capability_set() {
  auto set = CapabilitySet::parse(compiled_operations_json(), compiled_capabilities_json());
  if (!set) {
    return Error{"the compiled capability set is invalid: " + set.error()};
  }
  return set;
}

}  // namespace kestrova::capabilities

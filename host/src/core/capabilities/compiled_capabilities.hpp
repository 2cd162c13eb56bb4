#pragma once
// The capability set compiled into the executable from host/config/operations.json
// and host/config/capabilities.json.

#include <string_view>

#include "capabilities/capability_set.hpp"
#include "result.hpp"

namespace kestrova::capabilities {

// The texts of the two files as they were when the host was built.
std::string_view compiled_operations_json();
std::string_view compiled_capabilities_json();

// Parses the compiled files. Called once at start-up; an error means the build
// carries a broken file, and the host must not start.
Result<CapabilitySet> compiled_capability_set();

}  // namespace kestrova::capabilities

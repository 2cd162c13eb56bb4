#include "generated_context.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "store/embedded_store.hpp"

namespace kestrova::shell {

namespace {

// Test-only: makes context creation fail, to exercise the exit path of a
// context that cannot be created.
constexpr const char* kForceFailureVariable = "KESTROVA_TEST_FAIL_CONTEXT";

}  // namespace

app::AppContext generated_context() {
  if (const char* force = std::getenv(kForceFailureVariable);
      force != nullptr && std::string_view(force) == "1") {
    throw std::runtime_error("creation was made to fail by KESTROVA_TEST_FAIL_CONTEXT");
  }
  app::AppContext context = app::make_configured_context();
  context.assets = &store::embedded_store();
  return context;
}

}  // namespace kestrova::shell

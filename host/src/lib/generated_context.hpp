#pragma once

#include "app/app_context.hpp"

namespace kestrova::shell {

// The compiled configuration with the embedded front-end store attached. May
// throw only when creation is made to fail for testing (see run.cpp).
app::AppContext generated_context();

}  // namespace kestrova::shell

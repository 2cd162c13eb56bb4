#pragma once
// Creates the application context on a thread of its own with an 8 MiB stack,
// joined at once.

#include <functional>

#include "app/app_context.hpp"
#include "result.hpp"

namespace kestrova::shell {

inline constexpr std::size_t kContextThreadStackBytes = std::size_t{8} * 1024 * 1024;

enum class ContextFailure { ThreadNotCreated, CreationFailed };

struct ContextError {
  ContextFailure kind;
  std::string message;
};

// Runs `make` on the context thread. A thread that cannot be created, or a
// `make` that ends abnormally (throws), yields the error.
std::variant<app::AppContext, ContextError> create_context_on_thread(
    const std::function<app::AppContext()>& make);

}  // namespace kestrova::shell

#pragma once
// Runs blocking work (a companion program, file operations) off the main
// thread, so that windows stay responsive while it runs.

#include <functional>
#include <thread>

namespace kestrova::commands {

// Each task runs on a thread of its own and answers through its own Respond.
inline void run_in_background(std::function<void()> task) { std::thread(std::move(task)).detach(); }

}  // namespace kestrova::commands

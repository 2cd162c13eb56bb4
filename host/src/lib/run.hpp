#pragma once

namespace kestrova::shell {

// The entry: starts the host and returns the process's exit status once the
// event loop has ended (0), after a hand-over to a running copy (0), or when
// the application context cannot be created (101).
int run(int argc, char** argv);

}  // namespace kestrova::shell

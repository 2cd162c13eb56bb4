#pragma once
// Opening paths and addresses with the desktop's default program. The program
// that does it (the installation's `openerCommand`, "xdg-open" by default) gets
// the path or address as its one argument: no shell, no command line to parse.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "capabilities/scope.hpp"
#include "facilities/fs/fs_request.hpp"
#include "result.hpp"

namespace kestrova::facilities {

// The argument vector for opening `address` (open_url). The address must be
// admitted by `scope` (the Admission's scope): only whole-address patterns,
// such as "https://*", admit it.
Result<std::vector<std::string>> open_url_argv(std::string_view opener_command,
                                               std::string_view address,
                                               const capabilities::Scope& scope);

// The argument vector for opening a file or folder (open_path). `target` has
// been mapped and checked already (admitted_target with the operation's scope).
std::vector<std::string> open_path_argv(std::string_view opener_command, const FsTarget& target);

// The argument vector that shows the folder containing `target`
// (reveal_item_in_dir). The item must exist; revealing "/" shows "/".
Result<std::vector<std::string>> reveal_argv(std::string_view opener_command,
                                             const FsTarget& target);

// Starts argv[0] (looked up in PATH unless it contains "/") with the remaining
// arguments, in a session of its own, with standard input and output on
// /dev/null, and returns without waiting for it; the child is reaped in the
// background. Fails only when the program cannot be started.
Status launch_detached(const std::vector<std::string>& argv);

}  // namespace kestrova::facilities

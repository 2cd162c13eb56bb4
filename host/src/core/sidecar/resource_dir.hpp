#pragma once
// Where the companion programs are installed: beside the host executable.

#include <filesystem>

#include "result.hpp"

namespace kestrova {

// The folder that holds the running executable. The error text is the bare
// cause; callers add their own context.
Result<std::filesystem::path> resource_dir();

}  // namespace kestrova

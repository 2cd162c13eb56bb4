#pragma once
// The companion program's name doubles as a folder and a file name under the
// resource folder, so it must never be able to point anywhere else.

#include <string_view>

#include "result.hpp"

namespace kestrova {

inline constexpr std::string_view kInvalidAppNameText =
    "Invalid appName: must be a single plain name, not a path";

// Accepts only one plain path component: not empty, no '/' or '\', not "." or
// "..", no NUL byte.
Status validate_app_name(std::string_view app_name);

}  // namespace kestrova

/*
 * Checks a name by its text alone.
 */
#include "sidecar/app_name.hpp"

#include <string>

namespace kestrova {

Status validate_app_name(std::string_view app_name) {
  // The length 3 is given because the NUL would otherwise end the set of characters.
  const bool plain = !app_name.empty() && app_name != "." && app_name != ".." &&
                     app_name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
  if (!plain) {
    return Error{std::string(kInvalidAppNameText)};
  }
  return ok_status();
}

}  // namespace kestrova

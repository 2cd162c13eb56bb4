#pragma once
// Shows a path inside an error text so that its exact characters stay visible.

#include <string>
#include <string_view>

namespace kestrova {

// The path between double quotes, each backslash and double quote inside it
// preceded by a backslash.
std::string quote_escaped(std::string_view path);

}  // namespace kestrova

#pragma once
// The system's message for an error number, always in English whatever the
// locale (the front end matches on "No such file or directory"), followed by
// the number: "No such file or directory (os error 2)".

#include <string>

namespace kestrova::facilities {

std::string os_error_text(int error_number);

}  // namespace kestrova::facilities

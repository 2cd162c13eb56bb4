#pragma once
// Percent-decoding of request paths.

#include <string>
#include <string_view>

namespace kestrova::web {

// Replaces every "%" followed by two hexadecimal digits with the byte they name ("%" without
// two digits stays as it is), then reads the bytes as UTF-8: each ill-formed sequence (a
// maximal invalid subpart, as Unicode recommends) becomes U+FFFD. The result is valid UTF-8.
std::string percent_decode(std::string_view text);

}  // namespace kestrova::web

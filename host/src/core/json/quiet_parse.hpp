#pragma once
// Parses a JSON text whose values may be secret (the installation settings
// hold the judge's password). The JSON library's own error texts quote the
// input near the fault ("last read: ..."), so they are never passed on: a
// fault is told by its kind, its line and column, and the key whose value it
// lies in.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "result.hpp"

namespace kestrova::json_text {

// The document, or a text such as
//   syntax error at line 2, column 27, in the value of the key "judgePassword"
//   number out of range at line 1, column 20, in the value of the key "driveRoot"
// that holds nothing of the input but key names.
Result<nlohmann::json> quiet_parse(std::string_view text);

}  // namespace kestrova::json_text

#pragma once

#include <cstdint>
#include <vector>

namespace kestrova::store {

// A file's contents, owned by whoever asked for them.
using Bytes = std::vector<std::uint8_t>;

}  // namespace kestrova::store

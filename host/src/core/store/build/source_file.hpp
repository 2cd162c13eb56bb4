#pragma once

#include <string>

#include "store/bytes.hpp"

namespace kestrova::store {

// One file that goes into the store: its key ("/" + path relative to the distribution folder,
// "/"-separated) and its uncompressed contents.
struct SourceFile {
  std::string key;
  Bytes contents;
};

}  // namespace kestrova::store

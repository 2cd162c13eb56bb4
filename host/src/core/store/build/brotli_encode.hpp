#pragma once
// Brotli compression of the store's files, spread over worker threads.

#include <span>
#include <vector>

#include "result.hpp"
#include "store/build/source_file.hpp"

namespace kestrova::store {

struct CompressionSettings {
  int quality = 11;      // 0..11
  int window_bits = 22;  // 10..24
  unsigned threads = 0;  // 0: one per hardware thread
};

// One complete Brotli stream per file, in the order of `files`. The result does not depend on
// the number of threads.
Result<std::vector<Bytes>> compress_files(std::span<const SourceFile> files,
                                          const CompressionSettings& settings);

}  // namespace kestrova::store

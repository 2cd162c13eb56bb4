#pragma once
// Decompression of one complete Brotli stream (RFC 7932).

#include <cstdint>
#include <span>

#include "result.hpp"
#include "store/bytes.hpp"

namespace kestrova::store {

// Decompresses `stream`, which must hold exactly one complete Brotli stream and nothing after
// it. A damaged, truncated or over-long stream gives an error, never partial data.
Result<Bytes> brotli_decompress(std::span<const std::uint8_t> stream);

}  // namespace kestrova::store

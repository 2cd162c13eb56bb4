#pragma once
// Decompression of one complete Brotli stream (RFC 7932) whose decompressed size is known.

#include <cstddef>
#include <cstdint>
#include <span>

#include "result.hpp"
#include "store/bytes.hpp"

namespace kestrova::store {

// Decompresses `stream`, which must hold exactly one complete Brotli stream and nothing after
// it, into a buffer of exactly `size` bytes, in one pass. A damaged, truncated or over-long
// stream, or one that decodes to more or fewer than `size` bytes, gives an error, never
// partial data.
Result<Bytes> brotli_decompress(std::span<const std::uint8_t> stream, std::size_t size);

}  // namespace kestrova::store

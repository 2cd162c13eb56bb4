#pragma once
// SipHash-1-3 with a 128-bit result: the key hash of the store's perfect-hash index.

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrova::store {

// The two 64-bit halves of a 128-bit SipHash result: `lo` is the first eight output bytes
// read little-endian, `hi` the last eight.
struct Hash128 {
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;

  friend bool operator==(const Hash128&, const Hash128&) = default;
};

// SipHash with `CompressionRounds` rounds per message block and `FinalRounds` rounds per
// finalisation step, 128-bit output. The round counts are parameters so that the code can be
// checked against the published SipHash-2-4 vectors; the store uses the 1-3 variant.
template <int CompressionRounds, int FinalRounds>
Hash128 siphash_128(std::span<const std::uint8_t> message, std::uint64_t k0, std::uint64_t k1);

// The same family with the original 64-bit output.
template <int CompressionRounds, int FinalRounds>
std::uint64_t siphash_64(std::span<const std::uint8_t> message, std::uint64_t k0, std::uint64_t k1);

// SipHash-1-3-128 over the bytes of `text` (no terminator, no length suffix).
Hash128 siphash13_128(std::string_view text, std::uint64_t k0, std::uint64_t k1);

}  // namespace kestrova::store

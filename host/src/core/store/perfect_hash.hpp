#pragma once
// The perfect-hash index rule, shared by the build step and the run-time lookup so that both
// always place a key at the same slot.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kestrova::store {

// One displacement pair; each bucket of keys has one.
struct DisplacementPair {
  std::uint32_t d1 = 0;
  std::uint32_t d2 = 0;

  friend bool operator==(const DisplacementPair&, const DisplacementPair&) = default;
};

// The three 32-bit parts of a key's hash that the index uses.
struct KeyHash {
  std::uint32_t g = 0;   // selects the bucket (upper 32 bits of the low half)
  std::uint32_t f1 = 0;  // multiplied by d1 (lower 32 bits of the low half)
  std::uint32_t f2 = 0;  // added to d2 (lower 32 bits of the high half)
};

// SipHash-1-3-128 of the key's bytes with k0 = 0 and k1 = `hash_key`, split into its parts.
KeyHash hash_of_key(std::string_view key, std::uint64_t hash_key);

// (d2 + f1 * d1 + f2) mod 2^32.
constexpr std::uint32_t displace(std::uint32_t f1, std::uint32_t f2, std::uint32_t d1,
                                 std::uint32_t d2) {
  return d2 + f1 * d1 + f2;  // unsigned arithmetic wraps modulo 2^32 by definition
}

// The bucket of a hash among `bucket_count` buckets (bucket_count > 0).
constexpr std::size_t bucket_of(const KeyHash& hash, std::size_t bucket_count) {
  return hash.g % bucket_count;
}

// The slot of a hash in a table of `slot_count` entries, given the displacement pairs
// (both non-empty).
constexpr std::size_t slot_index(const KeyHash& hash, std::span<const DisplacementPair> pairs,
                                 std::size_t slot_count) {
  const DisplacementPair& pair = pairs[bucket_of(hash, pairs.size())];
  return displace(hash.f1, hash.f2, pair.d1, pair.d2) % slot_count;
}

}  // namespace kestrova::store

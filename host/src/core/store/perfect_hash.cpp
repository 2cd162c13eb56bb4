/*
 * Splits one keyed 128-bit SipHash into the three 32-bit parts the index uses; the upper half of
 * hi goes unused.
 */
#include "store/perfect_hash.hpp"

#include "store/siphash.hpp"

namespace kestrova::store {

KeyHash hash_of_key(std::string_view key, std::uint64_t hash_key) {
  const Hash128 hash = siphash13_128(key, 0, hash_key);
  return KeyHash{static_cast<std::uint32_t>(hash.lo >> 32U), static_cast<std::uint32_t>(hash.lo),
                 static_cast<std::uint32_t>(hash.hi)};
}

}  // namespace kestrova::store

#pragma once
// The search for a perfect-hash index: a hash key and one displacement pair per bucket such
// that the rule of store/perfect_hash.hpp sends every key to a slot of its own.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "result.hpp"
#include "store/perfect_hash.hpp"

namespace kestrova::store {

struct PerfectHashIndex {
  std::uint64_t hash_key = 0;
  std::vector<DisplacementPair> displacements;  // empty when there are no keys
  std::vector<std::size_t> slots;               // slots[i] is the slot of keys[i]
};

// Average number of keys per bucket; the table has ceil(keys / this) displacement pairs.
inline constexpr std::size_t kKeysPerBucket = 5;

// Finds an index for `keys` (which must be distinct). Hash keys are tried in a fixed
// pseudo-random sequence, so the same keys always give the same index.
Result<PerfectHashIndex> find_perfect_hash_index(std::span<const std::string> keys);

}  // namespace kestrova::store

/*
 * Searches for a table layout in which each key has a slot of its own and no slot stays empty.
 * Duplicate keys are refused first; then hash keys from a fixed sequence are tried until one
 * works. For each, the keys are hashed into buckets, and every bucket needs a displacement pair
 * that sends all its keys to free slots. One bucket without such a pair rejects the hash key and
 * moves the search to the next.
 */
#include "store/build/index_search.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>

namespace kestrova::store {
namespace {

// Hash keys tried before giving up; with five keys per bucket almost every hash key works.
constexpr int kMaxHashKeys = 1000;
constexpr std::uint64_t kHashKeySeed = 0x4b657374726f7661ULL;
constexpr std::size_t kFree = std::numeric_limits<std::size_t>::max();

// SplitMix64: a small, fixed generator so that builds are reproducible.
std::uint64_t next_hash_key(std::uint64_t& state) {
  state += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31U);
}

// Gives nullopt when some bucket fits nowhere. Without keys there are no buckets, so the result is
// an empty index at once.
std::optional<PerfectHashIndex> try_hash_key(std::span<const std::string> keys,
                                             std::uint64_t hash_key) {
  const std::size_t slot_count = keys.size();
  // Rounds up: 12 keys give (12 + 4) / 5 = 3 buckets.
  const std::size_t bucket_count = (slot_count + kKeysPerBucket - 1) / kKeysPerBucket;
  std::vector<KeyHash> hashes;
  hashes.reserve(slot_count);
  std::vector<std::vector<std::size_t>> buckets(bucket_count);
  for (std::size_t i = 0; i < slot_count; ++i) {
    hashes.push_back(hash_of_key(keys[i], hash_key));
    buckets[bucket_of(hashes.back(), bucket_count)].push_back(i);
  }
  // Placing the largest buckets first, while the table is still empty, keeps the search short.
  std::vector<std::size_t> order(bucket_count);
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps buckets of equal size in index order, so the result does not depend on how
  // the library orders ties.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  PerfectHashIndex index{hash_key, std::vector<DisplacementPair>(bucket_count),
                         std::vector<std::size_t>(slot_count)};
  // Holds the key index placed at each slot, or kFree.
  std::vector<std::size_t> owner(slot_count, kFree);
  // Slots claimed by the current attempt carry its number, so attempts need no clearing.
  std::vector<std::uint64_t> claimed(slot_count, 0);
  std::uint64_t attempt = 0;
  const auto limit = static_cast<std::uint32_t>(
      std::min<std::size_t>(slot_count, std::numeric_limits<std::uint32_t>::max()));

  for (const std::size_t bucket : order) {
    const std::vector<std::size_t>& members = buckets[bucket];
    if (members.empty()) {
      continue;
    }
    bool placed = false;
    for (std::uint32_t d1 = 0; d1 < limit && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < limit && !placed; ++d2) {
        // Raised before use, so the first attempt is 1 and cannot match the initial zeros in
        // `claimed`.
        ++attempt;
        bool fits = true;
        for (const std::size_t key : members) {
          const std::size_t slot = displace(hashes[key].f1, hashes[key].f2, d1, d2) % slot_count;
          // The slot is taken either by a bucket placed earlier or by another key of this same
          // bucket in the current attempt.
          if (owner[slot] != kFree || claimed[slot] == attempt) {
            fits = false;
            break;
          }
          claimed[slot] = attempt;
        }
        if (!fits) {
          continue;
        }
        // Ownership is recorded only once all members fit, so a failed attempt leaves nothing in
        // `owner` to undo.
        index.displacements[bucket] = DisplacementPair{d1, d2};
        for (const std::size_t key : members) {
          const std::size_t slot = displace(hashes[key].f1, hashes[key].f2, d1, d2) % slot_count;
          owner[slot] = key;
          index.slots[key] = slot;
        }
        placed = true;
      }
    }
    if (!placed) {
      return std::nullopt;
    }
  }
  return index;
}

}  // namespace

Result<PerfectHashIndex> find_perfect_hash_index(std::span<const std::string> keys) {
  std::vector<std::string_view> sorted(keys.begin(), keys.end());
  std::sort(sorted.begin(), sorted.end());
  // Equal keys hash alike under every hash key, so no search could separate them.
  const auto duplicate = std::adjacent_find(sorted.begin(), sorted.end());
  if (duplicate != sorted.end()) {
    return Error{"duplicate key \"" + std::string(*duplicate) + "\""};
  }
  std::uint64_t state = kHashKeySeed;
  for (int tries = 0; tries < kMaxHashKeys; ++tries) {
    std::optional<PerfectHashIndex> index = try_hash_key(keys, next_hash_key(state));
    if (index) {
      return std::move(*index);
    }
  }
  return Error{"no perfect-hash index found for " + std::to_string(keys.size()) + " keys after " +
               std::to_string(kMaxHashKeys) + " hash keys"};
}

}  // namespace kestrova::store

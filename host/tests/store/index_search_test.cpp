/*
 * Checks the search that gives each key of a fixed set its own slot, and the arithmetic that turns
 * a key's hash into that slot. The main test recomputes the slots through hash_of_key and
 * slot_index, so the table from the search and the rule used to read it cannot drift apart.
 */
#include "store/build/index_search.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kestrova::store {
namespace {

// The running number keeps the keys distinct. For counts below four the loop does not run and
// resize cuts the fixed names, so a count of 1 leaves "/index.html".
std::vector<std::string> asset_keys(std::size_t count) {
  std::vector<std::string> keys{"/index.html", "/favicon.ico", "/logo.gif", "/home.png"};
  for (std::size_t i = 0; keys.size() < count; ++i) {
    keys.push_back("/assets/chunk-" + std::to_string(i) + (i % 3 == 0 ? ".css" : ".js"));
  }
  keys.resize(count);
  return keys;
}

TEST(PerfectHashIndex, EveryKeyGetsItsOwnSlotByTheSharedRule) {
  for (const std::size_t count : {1U, 2U, 5U, 6U, 97U, 1733U}) {
    const std::vector<std::string> keys = asset_keys(count);
    const Result<PerfectHashIndex> index = find_perfect_hash_index(keys);
    ASSERT_TRUE(index.ok()) << index.error();
    // One displacement pair per five keys, rounded up: 5 keys give 1 pair, 6 give 2 and 97 give
    // 20.
    EXPECT_EQ(index.value().displacements.size(), (count + 4) / 5);
    std::set<std::size_t> used;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t slot = slot_index(hash_of_key(keys[i], index.value().hash_key),
                                          index.value().displacements, count);
      EXPECT_EQ(slot, index.value().slots[i]) << keys[i];
      used.insert(slot);
    }
    // As many different slots as keys means that no two keys collide and that the table has no
    // gaps.
    EXPECT_EQ(used.size(), count);
  }
}

// A search that started from a random hash key would pass the slot test too, but its generated
// output would change from build to build.
TEST(PerfectHashIndex, SameKeysGiveTheSameIndex) {
  const std::vector<std::string> keys = asset_keys(300);
  const Result<PerfectHashIndex> first = find_perfect_hash_index(keys);
  const Result<PerfectHashIndex> second = find_perfect_hash_index(keys);
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_EQ(first.value().hash_key, second.value().hash_key);
  EXPECT_EQ(first.value().displacements, second.value().displacements);
  EXPECT_EQ(first.value().slots, second.value().slots);
}

// A remainder by zero pairs or zero keys is undefined, so the empty set needs an answer of its
// own.
TEST(PerfectHashIndex, NoKeysGiveAnEmptyIndex) {
  const Result<PerfectHashIndex> index = find_perfect_hash_index({});
  ASSERT_TRUE(index.ok());
  EXPECT_TRUE(index.value().displacements.empty());
  EXPECT_TRUE(index.value().slots.empty());
}

TEST(PerfectHashIndex, DuplicateKeysAreAnError) {
  const std::vector<std::string> keys{"/a.js", "/b.js", "/a.js"};
  const Result<PerfectHashIndex> index = find_perfect_hash_index(keys);
  ASSERT_FALSE(index.ok());
  EXPECT_EQ(index.error(), "duplicate key \"/a.js\"");
}

// The index rule itself, on the numbers: (d2 + f1 * d1 + f2) mod 2^32, then mod N.
TEST(PerfectHashIndex, DisplacementWrapsModulo2To32) {
  EXPECT_EQ(displace(3, 4, 5, 6), 6U + 3U * 5U + 4U);
  // 0x80000000 * 2 is 2^32 and wraps to 0; adding 1 and 0xffffffff gives 2^32 again, so the result
  // is 0.
  EXPECT_EQ(displace(0x80000000U, 1, 2, 0xffffffffU), 0U);
  const KeyHash hash{7, 0x10000U, 0x20000U};
  const std::vector<DisplacementPair> pairs{{1, 2}, {0x10000U, 3}};
  // g = 7 selects pair 7 mod 2 = 1: (3 + 0x10000 * 0x10000 + 0x20000) mod 2^32 = 0x20003.
  EXPECT_EQ(slot_index(hash, pairs, 1000), 0x20003U % 1000);
}

}  // namespace
}  // namespace kestrova::store

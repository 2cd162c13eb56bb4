#include "store/siphash.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::store {
namespace {

// Key 00 01 02 .. 0f of the SipHash reference test vectors.
constexpr std::uint64_t kReferenceK0 = 0x0706050403020100ULL;
constexpr std::uint64_t kReferenceK1 = 0x0f0e0d0c0b0a0908ULL;

std::vector<std::uint8_t> counting_bytes(std::size_t length) {
  std::vector<std::uint8_t> bytes(length);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  return bytes;
}

// Named instances keep template commas out of the assertion macros.
Hash128 sip13_128(std::span<const std::uint8_t> m, std::uint64_t k0, std::uint64_t k1) {
  return siphash_128<1, 3>(m, k0, k1);
}
Hash128 sip24_128(std::span<const std::uint8_t> m, std::uint64_t k0, std::uint64_t k1) {
  return siphash_128<2, 4>(m, k0, k1);
}
std::uint64_t sip13_64(std::span<const std::uint8_t> m, std::uint64_t k0, std::uint64_t k1) {
  return siphash_64<1, 3>(m, k0, k1);
}
std::uint64_t sip24_64(std::span<const std::uint8_t> m, std::uint64_t k0, std::uint64_t k1) {
  return siphash_64<2, 4>(m, k0, k1);
}

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The round function and the message padding, pinned by the published SipHash-2-4 vectors:
// the example of the SipHash paper (message 00 .. 0e) and the first entries of the reference
// implementation's 64-bit and 128-bit tables (messages "" and 00).
TEST(SipHash, MatchesPublishedSipHash24Vectors) {
  EXPECT_EQ(sip24_64(counting_bytes(15), kReferenceK0, kReferenceK1), 0xa129ca6149be45e5ULL);
  EXPECT_EQ(sip24_64(counting_bytes(0), kReferenceK0, kReferenceK1), 0x726fdb47dd0e0e31ULL);
  EXPECT_EQ(sip24_128(counting_bytes(0), kReferenceK0, kReferenceK1),
            (Hash128{0xe6a825ba047f81a3ULL, 0x930255c71472f66dULL}));
  EXPECT_EQ(sip24_128(counting_bytes(1), kReferenceK0, kReferenceK1),
            (Hash128{0x44af996bd8c187daULL, 0x45fc229b11597634ULL}));
}

// SipHash-1-3 with 64-bit output and a zero key is CPython's bytes hash (3.11+) under
// PYTHONHASHSEED=0: hash(b"abc") and hash(b"/index.html") there, taken modulo 2^64.
TEST(SipHash, MatchesSipHash13AsUsedByCPython) {
  EXPECT_EQ(sip13_64(bytes_of("abc"), 0, 0), 0xc03bc3a0042630f2ULL);
  EXPECT_EQ(sip13_64(bytes_of("/index.html"), 0, 0), 0x400c586a6e2df20aULL);
}

// With the rounds (1-3) and the 128-bit finalisation each pinned above, these values follow;
// they guard the combination used by the store's index.
TEST(SipHash, SipHash13With128BitOutput) {
  EXPECT_EQ(sip13_128(counting_bytes(15), kReferenceK0, kReferenceK1),
            (Hash128{0x6c52bdb205557ec1ULL, 0x09017e1eeccd2129ULL}));
  EXPECT_EQ(siphash13_128("/index.html", 0, 0xb33780d1db3dcb27ULL),
            (Hash128{0x8f78cbe8ec479df1ULL, 0x3815fac56ff540fcULL}));
}

TEST(SipHash, TextHashIsTheHashOfItsBytes) {
  const std::string text = "/assets/\xe6\x95\xb0.js";
  EXPECT_EQ(siphash13_128(text, 3, 5), sip13_128(bytes_of(text), 3, 5));
}

// Every length from 0 to 24 crosses the 8-byte block boundary and the length byte; changing
// any one input byte, the length or either key changes the result.
TEST(SipHash, EveryInputBitMatters) {
  for (std::size_t length = 0; length <= 24; ++length) {
    const std::vector<std::uint8_t> message = counting_bytes(length);
    const Hash128 base = sip13_128(message, 1, 2);
    EXPECT_NE(base, (sip13_128(message, 1, 3))) << length;
    EXPECT_NE(base, (sip13_128(message, 0, 2))) << length;
    EXPECT_NE(base, (sip13_128(counting_bytes(length + 1), 1, 2))) << length;
    for (std::size_t i = 0; i < length; ++i) {
      std::vector<std::uint8_t> changed = message;
      changed[i] ^= 0x80U;
      EXPECT_NE(base, (sip13_128(changed, 1, 2))) << length << " byte " << i;
    }
  }
}

}  // namespace
}  // namespace kestrova::store

/*
 * Computes SipHash with 64-bit or 128-bit output over a shared state of four words. absorb mixes
 * the keys and the whole message into that state, then siphash_128 or siphash_64 marks it and runs
 * the final rounds to draw the output. Changing a constant, a rotation or the order of steps
 * changes the hashes, and displacement pairs built from the earlier hashes would then lead to
 * wrong slots.
 */
#include "store/siphash.hpp"

#include <bit>

namespace kestrova::store {
namespace {

struct SipState {
  std::uint64_t v0;
  std::uint64_t v1;
  std::uint64_t v2;
  std::uint64_t v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  void rounds(int count) {
    for (int i = 0; i < count; ++i) {
      round();
    }
  }

  [[nodiscard]] std::uint64_t folded() const { return v0 ^ v1 ^ v2 ^ v3; }
};

// Builds the word from the highest index down, so the result is little-endian on any host and the
// pointer needs no alignment.
std::uint64_t load_le64(const std::uint8_t* bytes) {
  std::uint64_t word = 0;
  for (int i = 7; i >= 0; --i) {
    word = (word << 8U) | bytes[i];
  }
  return word;
}

// Initialises the state and absorbs the whole message including the final length block.
// `wide` selects the 128-bit variant, which flips v1 at the start.
SipState absorb(std::span<const std::uint8_t> message, std::uint64_t k0, std::uint64_t k1,
                bool wide, int compression_rounds) {
  SipState state{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
                 k1 ^ 0x7465646279746573ULL};
  if (wide) {
    state.v1 ^= 0xeeU;
  }
  const std::size_t full_blocks = message.size() / 8;
  for (std::size_t block = 0; block < full_blocks; ++block) {
    const std::uint64_t m = load_le64(message.data() + block * 8);
    // The word enters v3 before the rounds and v0 after them; SipHash fixes this order.
    state.v3 ^= m;
    state.rounds(compression_rounds);
    state.v0 ^= m;
  }
  // The last block carries the remaining bytes and the message length modulo 256 in its top byte.
  std::uint64_t last = static_cast<std::uint64_t>(message.size() & 0xffU) << 56U;
  // For 11 bytes, full_blocks is 1 and tail is 3: bytes 8 to 10 fill the low 24 bits and the top
  // byte is 11. With a tail of 0, even for an empty message, the block still goes in, carrying
  // just the length.
  const std::size_t tail = message.size() % 8;
  for (std::size_t i = 0; i < tail; ++i) {
    last |= static_cast<std::uint64_t>(message[full_blocks * 8 + i]) << (8U * i);
  }
  state.v3 ^= last;
  state.rounds(compression_rounds);
  state.v0 ^= last;
  return state;
}

}  // namespace

template <int CompressionRounds, int FinalRounds>
Hash128 siphash_128(std::span<const std::uint8_t> message, std::uint64_t k0, std::uint64_t k1) {
  SipState state = absorb(message, k0, k1, /*wide=*/true, CompressionRounds);
  state.v2 ^= 0xeeU;
  state.rounds(FinalRounds);
  Hash128 result;
  result.lo = state.folded();
  // The second half continues from the state that gave lo, so lo must be folded before this
  // change.
  state.v1 ^= 0xddU;
  state.rounds(FinalRounds);
  result.hi = state.folded();
  return result;
}

template <int CompressionRounds, int FinalRounds>
std::uint64_t siphash_64(std::span<const std::uint8_t> message, std::uint64_t k0,
                         std::uint64_t k1) {
  SipState state = absorb(message, k0, k1, /*wide=*/false, CompressionRounds);
  state.v2 ^= 0xffU;
  state.rounds(FinalRounds);
  return state.folded();
}

// The template bodies are defined in this source file, so a round-count pair used from another one
// must be instantiated here to link.
template Hash128 siphash_128<1, 3>(std::span<const std::uint8_t>, std::uint64_t, std::uint64_t);
template Hash128 siphash_128<2, 4>(std::span<const std::uint8_t>, std::uint64_t, std::uint64_t);
template std::uint64_t siphash_64<1, 3>(std::span<const std::uint8_t>, std::uint64_t,
                                        std::uint64_t);
template std::uint64_t siphash_64<2, 4>(std::span<const std::uint8_t>, std::uint64_t,
                                        std::uint64_t);

Hash128 siphash13_128(std::string_view text, std::uint64_t k0, std::uint64_t k1) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return siphash_128<1, 3>(std::span(bytes, text.size()), k0, k1);
}

}  // namespace kestrova::store

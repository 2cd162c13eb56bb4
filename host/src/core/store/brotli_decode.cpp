#include "store/brotli_decode.hpp"

#include <brotli/decode.h>

#include <memory>
#include <string>

namespace kestrova::store {
namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};
using Decoder = std::unique_ptr<BrotliDecoderState, DecoderDeleter>;

}  // namespace

Result<Bytes> brotli_decompress(std::span<const std::uint8_t> stream) {
  const Decoder decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) {
    return Error{"cannot create a Brotli decoder"};
  }
  Bytes output;
  // Text compresses to roughly a quarter; this saves most of the regrowth for typical files.
  output.reserve(stream.size() * 4);
  std::size_t available_in = stream.size();
  const std::uint8_t* next_in = stream.data();
  while (true) {
    std::size_t available_out = 0;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, nullptr, nullptr);
    std::size_t produced = 0;
    const std::uint8_t* chunk = BrotliDecoderTakeOutput(decoder.get(), &produced);
    output.insert(output.end(), chunk, chunk + produced);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        if (available_in != 0) {
          return Error{"Brotli stream is followed by " + std::to_string(available_in) +
                       " unexpected bytes"};
        }
        return output;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        continue;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        return Error{"Brotli stream is truncated"};
      case BROTLI_DECODER_RESULT_ERROR:
        return Error{std::string("Brotli stream is damaged: ") +
                     BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get()))};
    }
    return Error{"Brotli decoder returned an unknown result"};
  }
}

}  // namespace kestrova::store

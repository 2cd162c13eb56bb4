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

Result<Bytes> brotli_decompress(std::span<const std::uint8_t> stream, std::size_t size) {
  const Decoder decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) {
    return Error{"cannot create a Brotli decoder"};
  }
  // Exactly the recorded size: a larger block would only be handed back to the kernel on free
  // and faulted in again by the next request.
  Bytes output(size);
  std::size_t available_in = stream.size();
  const std::uint8_t* next_in = stream.data();
  std::size_t available_out = output.size();
  std::uint8_t* next_out = output.data();
  // The whole stream and the whole output buffer are at hand, so one call either finishes or
  // stops for a reason that no further call could remedy.
  const BrotliDecoderResult result = BrotliDecoderDecompressStream(
      decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
  switch (result) {
    case BROTLI_DECODER_RESULT_SUCCESS:
      if (available_in != 0) {
        return Error{"Brotli stream is followed by " + std::to_string(available_in) +
                     " unexpected bytes"};
      }
      if (available_out != 0) {
        return Error{"Brotli stream decodes to " + std::to_string(size - available_out) +
                     " bytes, not the recorded " + std::to_string(size)};
      }
      return output;
    case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
      // The decoder asks for more room only when decoded bytes are waiting to be written.
      return Error{"Brotli stream decodes to more than the recorded " + std::to_string(size) +
                   " bytes"};
    case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
      return Error{"Brotli stream is truncated"};
    case BROTLI_DECODER_RESULT_ERROR:
      return Error{std::string("Brotli stream is damaged: ") +
                   BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get()))};
  }
  return Error{"Brotli decoder returned an unknown result"};
}

}  // namespace kestrova::store

/*
 * Compresses each file into its own Brotli stream, sharing the work between the calling thread and
 * helper threads. The settings are checked first; then the threads draw file indexes from one
 * atomic counter and fill the result or error slot of that index. The helpers are joined before
 * the errors are scanned, and a single failure discards all streams.
 */
#include "store/build/brotli_encode.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace kestrova::store {
namespace {

Result<Bytes> compress(const SourceFile& file, const CompressionSettings& settings) {
  std::size_t size = BrotliEncoderMaxCompressedSize(file.contents.size());
  // The bound function returns 0 when its result would overflow.
  if (size == 0) {
    return Error{"\"" + file.key + "\" is too large to compress"};
  }
  Bytes stream(size);
  if (BrotliEncoderCompress(settings.quality, settings.window_bits, BROTLI_MODE_GENERIC,
                            file.contents.size(), file.contents.data(), &size,
                            stream.data()) == BROTLI_FALSE) {
    return Error{"cannot compress \"" + file.key + "\""};
  }
  // The encoder has replaced the capacity in `size` with the bytes written, so this drops the
  // unused tail.
  stream.resize(size);
  return stream;
}

unsigned worker_count(const CompressionSettings& settings, std::size_t file_count) {
  unsigned threads = settings.threads != 0 ? settings.threads : std::thread::hardware_concurrency();
  // hardware_concurrency() may return 0. Eight threads for three files become three below.
  threads = std::max(threads, 1U);
  return static_cast<unsigned>(
      std::min<std::size_t>(threads, std::max<std::size_t>(file_count, 1)));
}

}  // namespace

Result<std::vector<Bytes>> compress_files(std::span<const SourceFile> files,
                                          const CompressionSettings& settings) {
  if (settings.quality < BROTLI_MIN_QUALITY || settings.quality > BROTLI_MAX_QUALITY) {
    return Error{"Brotli quality must lie between 0 and 11"};
  }
  if (settings.window_bits < BROTLI_MIN_WINDOW_BITS ||
      settings.window_bits > BROTLI_MAX_WINDOW_BITS) {
    return Error{"Brotli window must lie between 10 and 24 bits"};
  }
  std::vector<Bytes> streams(files.size());
  std::vector<std::optional<std::string>> errors(files.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // Each index goes to exactly one thread, so the two vectors need no lock.
    for (std::size_t i = next++; i < files.size(); i = next++) {
      Result<Bytes> stream = compress(files[i], settings);
      if (stream) {
        streams[i] = std::move(stream).value();
      } else {
        errors[i] = stream.error();
      }
    }
  };
  {
    std::vector<std::jthread> workers;
    const unsigned count = worker_count(settings, files.size());
    // Starts at 1 because the calling thread is a worker too.
    for (unsigned i = 1; i < count; ++i) {
      workers.emplace_back(work);
    }
    work();
  }
  // Scanning in file order makes the reported error independent of thread timing.
  for (const std::optional<std::string>& error : errors) {
    if (error) {
      return Error{*error};
    }
  }
  return streams;
}

}  // namespace kestrova::store

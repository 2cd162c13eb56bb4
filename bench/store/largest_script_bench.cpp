// The embedded store's cost for the front end's largest script: lookup plus decompression, as a
// request pays it, against a plain one-shot Brotli decompression of the same compressed bytes
// into a buffer of the same size, allocated the same way. Both read the store linked into the
// executable, so the figure is about the real front end, not a synthetic one.
// `bench/store/store-report.mjs` turns the JSON output into the ratio.

#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "store/embedded_store.hpp"

namespace kestrova {
namespace {

struct LargestScript {
  std::string key;
  std::span<const std::uint8_t> compressed;
  std::size_t size = 0;
};

LargestScript find_largest_script() {
  const store::Store& store = store::embedded_store();
  LargestScript largest;
  for (const store::EntryRecord& record : store.entries()) {
    if (record.key.ends_with(".js") && record.uncompressed_size > largest.size) {
      largest = {std::string(record.key), store.find(record.key)->compressed,
                 record.uncompressed_size};
    }
  }
  if (largest.size == 0) {
    std::fprintf(stderr, "the embedded store holds no script\n");
    std::abort();
  }
  return largest;
}

const LargestScript& largest_script() {
  static const LargestScript instance = find_largest_script();
  return instance;
}

void label(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.SetLabel(largest_script().key + " " + std::to_string(largest_script().compressed.size()) +
                 " B compressed");
}

void BM_StoreLookupLargestScript(benchmark::State& state) {
  const store::Store& store = store::embedded_store();
  const std::string& key = largest_script().key;
  std::size_t bytes = 0;
  for (auto _ : state) {
    Result<std::optional<store::Bytes>> file = store.lookup(key);
    if (!file || !file.value()) {
      state.SkipWithError(file ? "the largest script is missing" : file.error().c_str());
      break;
    }
    bytes += file.value()->size();
    benchmark::DoNotOptimize(file);
  }
  label(state, bytes);
}
BENCHMARK(BM_StoreLookupLargestScript);

// The floor: the library's one-shot decoder writing straight into a buffer of the file's size,
// allocated as the store allocates its output (a zero-filled `store::Bytes` per run, as every
// request needs one), so that the two cases differ only in what the store adds around Brotli.
void BM_PlainBrotliLargestScript(benchmark::State& state) {
  const LargestScript& script = largest_script();
  std::size_t bytes = 0;
  for (auto _ : state) {
    store::Bytes output(script.size);
    std::size_t decoded = output.size();
    const BrotliDecoderResult result = BrotliDecoderDecompress(
        script.compressed.size(), script.compressed.data(), &decoded, output.data());
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != script.size) {
      state.SkipWithError("plain Brotli decompression failed");
      break;
    }
    bytes += decoded;
    benchmark::DoNotOptimize(output.data());
  }
  label(state, bytes);
}
BENCHMARK(BM_PlainBrotliLargestScript);

}  // namespace
}  // namespace kestrova

BENCHMARK_MAIN();

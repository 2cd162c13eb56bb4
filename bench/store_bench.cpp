// The store's lookups side by side: the perfect hash against ordered-map and linear search
// over the same keys, decompression of typical files, and the request handler end to end.
// The store is built in memory from a synthetic front end shaped like the real one (about
// 1,733 files, mostly script chunks of some kilobytes), so the benchmark needs no front-end
// build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "store/build/store_builder.hpp"
#include "web/asset_handler.hpp"

namespace kestrova {
namespace {

constexpr std::size_t kFileCount = 1733;

// Minified-script-like text: identifiers and punctuation drawn from small vocabularies, so that
// it compresses about as well as real bundles do.
store::Bytes synthetic_script(std::mt19937& random, std::size_t size) {
  static constexpr std::array<const char*, 24> kWords{
      "const", "let",    "function", "return",          "import",           "export",
      "from",  "this",   "props",    "value",           "computed",         "emit",
      "await", "null",   "true",     "createVNode",     "openBlock",        "withCtx",
      "_ctx",  "_cache", "el-table", "toDisplayString", "resolveComponent", "default"};
  static constexpr std::array<const char*, 12> kPunctuation{"(", ")",  "{", "}", ",", ".",
                                                            "=", "=>", ";", ":", "?", "\""};
  std::uniform_int_distribution<std::size_t> word(0, kWords.size() - 1);
  std::uniform_int_distribution<std::size_t> mark(0, kPunctuation.size() - 1);
  std::uniform_int_distribution<int> suffix(0, 40);
  std::string text;
  text.reserve(size + 32);
  while (text.size() < size) {
    text += kWords[word(random)];
    text += std::to_string(suffix(random));
    text += kPunctuation[mark(random)];
  }
  text.resize(size);
  return {text.begin(), text.end()};
}

std::vector<store::SourceFile> synthetic_front_end() {
  std::mt19937 random(1733);
  // Sizes spread like a bundle's: many small chunks, some large vendor chunks.
  std::lognormal_distribution<double> size(8.8, 1.1);
  std::vector<store::SourceFile> files;
  files.push_back({"/index.html", synthetic_script(random, 700)});
  for (std::size_t i = 1; i < kFileCount; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "/assets/chunk%04zu-%08x.%s", i,
                  static_cast<unsigned>(random()), i % 6 == 0 ? "css" : "js");
    const auto bytes = static_cast<std::size_t>(std::min(size(random), 2'000'000.0));
    files.push_back({name, synthetic_script(random, bytes)});
  }
  return files;
}

struct Fixture {
  std::vector<store::SourceFile> files;
  store::BuiltStore built;
  std::vector<std::string> keys;
  std::vector<std::string> probes;  // every key, in a shuffled order shared by the searches
  std::string typical_key;          // the script whose size is the median
};

Fixture make_fixture() {
  std::vector<store::SourceFile> files = synthetic_front_end();
  Result<store::BuiltStore> built = store::build_store(files, store::CompressionSettings{});
  if (!built) {
    std::fprintf(stderr, "cannot build the benchmark store: %s\n", built.error().c_str());
    std::abort();
  }
  std::vector<std::string> keys;
  std::vector<const store::SourceFile*> by_size;
  for (const store::SourceFile& file : files) {
    keys.push_back(file.key);
    if (file.key.ends_with(".js")) {
      by_size.push_back(&file);
    }
  }
  std::vector<std::string> probes = keys;
  std::shuffle(probes.begin(), probes.end(), std::mt19937(7));
  std::sort(by_size.begin(), by_size.end(),
            [](const auto* a, const auto* b) { return a->contents.size() < b->contents.size(); });
  std::string typical = by_size[by_size.size() / 2]->key;
  return Fixture{std::move(files), std::move(built).value(), std::move(keys), std::move(probes),
                 std::move(typical)};
}

const Fixture& fixture() {
  static const Fixture instance = make_fixture();
  return instance;
}

void BM_PerfectHashFind(benchmark::State& state) {
  const store::Store store = fixture().built.store();
  const std::vector<std::string>& keys = fixture().probes;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.find(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_PerfectHashFind);

void BM_PerfectHashFindAbsent(benchmark::State& state) {
  const store::Store store = fixture().built.store();
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.find("/login"));
  }
}
BENCHMARK(BM_PerfectHashFindAbsent);

void BM_OrderedMapFind(benchmark::State& state) {
  std::map<std::string, std::size_t, std::less<>> index;
  for (std::size_t i = 0; i < fixture().keys.size(); ++i) {
    index.emplace(fixture().keys[i], i);
  }
  const std::vector<std::string>& keys = fixture().probes;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.find(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_OrderedMapFind);

void BM_LinearSearchFind(benchmark::State& state) {
  const std::span<const store::EntryRecord> entries = fixture().built.parts().entries;
  const std::vector<std::string>& keys = fixture().probes;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& key = keys[i];
    benchmark::DoNotOptimize(std::find_if(entries.begin(), entries.end(),
                                          [&](const auto& entry) { return entry.key == key; }));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_LinearSearchFind);

void BM_LookupTypicalChunk(benchmark::State& state) {
  const store::Store store = fixture().built.store();
  const std::string& key = fixture().typical_key;
  std::size_t bytes = 0;
  for (auto _ : state) {
    Result<std::optional<store::Bytes>> file = store.lookup(key);
    bytes += file.value()->size();
    benchmark::DoNotOptimize(file);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.SetLabel(key);
}
BENCHMARK(BM_LookupTypicalChunk);

void BM_HandleAssetRequest(benchmark::State& state) {
  const store::Store store = fixture().built.store();
  const std::string address = "app://localhost" + fixture().typical_key + "?v=1";
  for (auto _ : state) {
    benchmark::DoNotOptimize(web::handle_asset_request(store, address, "app://localhost"));
  }
}
BENCHMARK(BM_HandleAssetRequest);

// A route of the front end: three misses, then the entry page.
void BM_HandleRouteRequest(benchmark::State& state) {
  const store::Store store = fixture().built.store();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        web::handle_asset_request(store, "app://localhost/exam/info?id=7", "app://localhost"));
  }
}
BENCHMARK(BM_HandleRouteRequest);

}  // namespace
}  // namespace kestrova

BENCHMARK_MAIN();

// Prints the index of the store linked into the executable as JSON: for every file its key,
// its compressed size (what the executable carries) and its size once decompressed. The
// payload benchmark prices the files a window loads with it.
//
//   kestrova-bench-store-index  →  {"files":[{"key":"/index.html","compressed":412,"size":987},…]}

#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "store/embedded_store.hpp"

namespace {

int print_index() {
  const kestrova::store::Store& store = kestrova::store::embedded_store();
  nlohmann::json files = nlohmann::json::array();
  for (const kestrova::store::EntryRecord& record : store.entries()) {
    const auto entry = store.find(record.key);
    auto bytes = kestrova::store::read_entry(*entry);
    if (!bytes) {
      std::fprintf(stderr, "%s\n", bytes.error().c_str());
      return 1;
    }
    files.push_back(
        {{"key", record.key}, {"compressed", record.length}, {"size", bytes.value().size()}});
  }
  std::puts(nlohmann::json{{"files", files}}.dump().c_str());
  return 0;
}

}  // namespace

int main() {
  try {
    return print_index();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cannot list the store: %s\n", error.what());
    return 1;
  }
}

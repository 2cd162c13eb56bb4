/*
 * Assembles the store's table and data block from the source files. The index search decides the
 * slot of each key, compression yields one stream per file, and both results are in file order.
 * The files are then visited in slot order, so that keys, entries and streams line up.
 */
#include "store/build/store_builder.hpp"

#include <algorithm>

#include "store/build/index_search.hpp"

namespace kestrova::store {

Result<BuiltStore> build_store(std::span<const SourceFile> files,
                               const CompressionSettings& compression) {
  std::vector<std::string> keys;
  keys.reserve(files.size());
  for (const SourceFile& file : files) {
    keys.push_back(file.key);
  }
  Result<PerfectHashIndex> index = find_perfect_hash_index(keys);
  if (!index) {
    return Error{index.error()};
  }
  Result<std::vector<Bytes>> streams = compress_files(files, compression);
  if (!streams) {
    return Error{streams.error()};
  }

  std::vector<std::size_t> file_at_slot(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Inverts the index: slots {2, 0, 1} become file_at_slot {1, 2, 0}.
    file_at_slot[index.value().slots[i]] = i;
  }
  auto parts = std::make_unique<BuiltStore::Parts>();
  parts->hash_key = index.value().hash_key;
  parts->displacements = std::move(index.value().displacements);
  std::size_t total = 0;
  for (const Bytes& stream : streams.value()) {
    total += stream.size();
  }
  parts->data.reserve(total);
  parts->keys.reserve(files.size());
  for (const std::size_t file : file_at_slot) {
    const Bytes& stream = streams.value()[file];
    parts->keys.push_back(files[file].key);
    // The block's size before the append is this stream's offset: streams of 30 and 20 bytes start
    // at 0 and 30.
    parts->entries.push_back(
        EntryRecord{{}, parts->data.size(), stream.size(), files[file].contents.size()});
    parts->data.insert(parts->data.end(), stream.begin(), stream.end());
  }
  // The key views are taken only now that `keys` no longer grows.
  for (std::size_t slot = 0; slot < parts->entries.size(); ++slot) {
    parts->entries[slot].key = parts->keys[slot];
  }
  return BuiltStore(std::move(parts));
}

}  // namespace kestrova::store

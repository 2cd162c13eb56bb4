/*
 * Hashes a key to its one possible slot, compares the key stored there and decompresses the
 * matching record's slice of the data block. find returns views into the store's data and
 * decompresses nothing.
 */
#include "store/store.hpp"

#include <string>
#include <utility>

#include "store/brotli_decode.hpp"

namespace kestrova::store {

std::optional<std::size_t> Store::slot_of(std::string_view key) const {
  // An empty table would make slot_index take a remainder by zero.
  if (entries_.empty()) {
    return std::nullopt;
  }
  return slot_index(hash_of_key(key, hash_key_), displacements_, entries_.size());
}

std::optional<FoundEntry> Store::find(std::string_view key) const {
  const std::optional<std::size_t> slot = slot_of(key);
  if (!slot) {
    return std::nullopt;
  }
  const EntryRecord& record = entries_[*slot];
  // An unknown key also hashes to some slot, so this comparison is what tells a hit from a miss.
  if (record.key != key) {
    return std::nullopt;
  }
  return FoundEntry{*slot, record.key, data_.subspan(record.offset, record.length),
                    record.uncompressed_size};
}

Result<std::optional<Bytes>> Store::lookup(std::string_view key) const {
  const std::optional<FoundEntry> entry = find(key);
  if (!entry) {
    // A missing key is a success holding an empty optional, not an error.
    return std::optional<Bytes>();
  }
  Result<Bytes> bytes = read_entry(*entry);
  if (!bytes) {
    return Error{bytes.error()};
  }
  return std::optional<Bytes>(std::move(bytes).value());
}

Result<Bytes> read_entry(const FoundEntry& entry) {
  Result<Bytes> bytes = brotli_decompress(entry.compressed, entry.uncompressed_size);
  if (!bytes) {
    return Error{"stored file \"" + std::string(entry.key) + "\": " + bytes.error()};
  }
  return bytes;
}

}  // namespace kestrova::store

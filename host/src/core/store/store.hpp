#pragma once
// The read-only store of the front end's files, keyed by path ("/index.html",
// "/assets/...").
//
// Each entry holds one file as a Brotli stream beside its decompressed size. A perfect-hash
// index places every key at a slot of its own, so a lookup costs one hash and one key
// comparison. The table is immutable and may be read from any number of threads at once; every
// lookup decompresses in one pass into a buffer of exactly the file's size, owned by the caller.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "result.hpp"
#include "store/bytes.hpp"
#include "store/perfect_hash.hpp"

namespace kestrova::store {

// One row of the table: the key, where its compressed bytes lie in the store's data block and
// the file's size once decompressed.
struct EntryRecord {
  std::string_view key;
  std::size_t offset = 0;
  std::size_t length = 0;
  std::size_t uncompressed_size = 0;
};

// An entry that `Store::find` located.
struct FoundEntry {
  std::size_t slot = 0;                      // the entry's position in the table
  std::string_view key;                      // equal to the key that was asked for
  std::span<const std::uint8_t> compressed;  // one complete Brotli stream
  std::size_t uncompressed_size = 0;         // what the stream must decode to, exactly
};

class Store {
 public:
  // Views existing data; copies nothing. Preconditions (the build step guarantees them):
  // `entries[i]` is the entry whose key the index rule places at slot i; every record's bytes
  // lie inside `data`; `displacements` is non-empty when `entries` is.
  constexpr Store(std::uint64_t hash_key, std::span<const DisplacementPair> displacements,
                  std::span<const EntryRecord> entries, std::span<const std::uint8_t> data)
      : hash_key_(hash_key), displacements_(displacements), entries_(entries), data_(data) {}

  [[nodiscard]] std::uint64_t hash_key() const { return hash_key_; }
  [[nodiscard]] std::span<const DisplacementPair> displacements() const { return displacements_; }
  [[nodiscard]] std::span<const EntryRecord> entries() const { return entries_; }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

  // The only slot at which `key` can sit; nothing when the store is empty.
  [[nodiscard]] std::optional<std::size_t> slot_of(std::string_view key) const;

  // The entry whose key equals `key` exactly (case-sensitive), or nothing.
  [[nodiscard]] std::optional<FoundEntry> find(std::string_view key) const;

  // The decompressed file stored under `key`; nothing when no entry has that key; an error
  // when the entry's stream cannot be decompressed.
  [[nodiscard]] Result<std::optional<Bytes>> lookup(std::string_view key) const;

 private:
  std::uint64_t hash_key_;
  std::span<const DisplacementPair> displacements_;
  std::span<const EntryRecord> entries_;
  std::span<const std::uint8_t> data_;
};

// Decompresses a found entry into a buffer of its recorded size; the error text names the
// entry's key.
Result<Bytes> read_entry(const FoundEntry& entry);

}  // namespace kestrova::store

#pragma once
// Building a store from files: compression, the perfect-hash index and the table layout.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "result.hpp"
#include "store/build/brotli_encode.hpp"
#include "store/build/source_file.hpp"
#include "store/store.hpp"

namespace kestrova::store {

// A store built in memory. It owns its keys, table and data block; `store()` views them and
// stays valid as long as this object lives (moving it keeps the views valid).
class BuiltStore {
 public:
  struct Parts {
    std::uint64_t hash_key = 0;
    std::vector<DisplacementPair> displacements;
    std::vector<std::string> keys;     // in slot order
    std::vector<EntryRecord> entries;  // in slot order, viewing `keys` and `data`
    Bytes data;                        // every compressed stream, in slot order
  };

  explicit BuiltStore(std::unique_ptr<const Parts> parts) : parts_(std::move(parts)) {}

  [[nodiscard]] const Parts& parts() const { return *parts_; }
  [[nodiscard]] Store store() const {
    return {parts_->hash_key, parts_->displacements, parts_->entries, parts_->data};
  }

 private:
  std::unique_ptr<const Parts> parts_;
};

// Compresses every file and places it at the slot the index gives its key. Keys must be
// distinct.
Result<BuiltStore> build_store(std::span<const SourceFile> files,
                               const CompressionSettings& compression);

}  // namespace kestrova::store

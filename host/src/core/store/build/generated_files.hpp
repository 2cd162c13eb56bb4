#pragma once
// The files that embed a built store into an executable, and the depfile of that step.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "result.hpp"
#include "store/build/store_builder.hpp"

namespace kestrova::store {

// Names of the generated files inside the output folder.
inline constexpr std::string_view kBlobFileName = "store_blob.bin";
inline constexpr std::string_view kBlobAssemblyFileName = "store_blob.S";
inline constexpr std::string_view kIndexSourceFileName = "store_index.cpp";
// Touched by every successful run; the target that the depfile names.
inline constexpr std::string_view kStampFileName = "store.stamp";

// Symbols that the assembly defines and the index source reads.
inline constexpr std::string_view kBlobSymbol = "kestrova_store_blob";
inline constexpr std::string_view kBlobSizeSymbol = "kestrova_store_blob_size";

// Assembly that places the file at `blob_path` in read-only data under kBlobSymbol, with its
// size in bytes as a 64-bit kBlobSizeSymbol.
std::string blob_assembly(const std::filesystem::path& blob_path);

// C++ source that defines kestrova::store::embedded_store() over the table of `built` and the
// data block that blob_assembly() embeds.
std::string index_source(const BuiltStore& built);

// A make-style depfile: `target` depends on every path of `inputs`.
std::string depfile_text(const std::filesystem::path& target,
                         std::span<const std::filesystem::path> inputs);

// Writes `content` to `path` unless the file already holds exactly that, so that unchanged
// outputs keep their time stamps. Returns whether the file was written.
Result<bool> write_if_changed(const std::filesystem::path& path, std::string_view content);

}  // namespace kestrova::store

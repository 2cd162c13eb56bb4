/*
 * Pins the files the build step writes: a writer that leaves unchanged content alone, a depfile,
 * an assembly source that embeds the blob, and a C++ source with the index table. The writer tests
 * work on real files in a temporary folder, while the generated texts are compared as strings and
 * not assembled or compiled. The last test builds a small store and takes its expected offsets and
 * lengths from the built parts, so it holds whichever slot each key lands in.
 */
#include "store/build/generated_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "temp_folder.hpp"

namespace kestrova::store {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Binary mode avoids line-end translation, so the comparison is on the stored bytes. A file that
// cannot be opened reads as an empty string.
std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratedFiles, UnchangedContentIsNotRewritten) {
  const TempFolder folder;
  const fs::path file = folder.path() / "store_index.cpp";

  const Result<bool> first = write_if_changed(file, "one");
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_TRUE(first.value());
  // Back-date the file so that a rewrite would be visible in its time stamp.
  const fs::file_time_type old_time = fs::last_write_time(file) - std::chrono::hours(1);
  fs::last_write_time(file, old_time);

  // False means "left alone". The time stamp confirms it apart from the return value, since a
  // newer stamp would make build tools redo whatever depends on the file.
  const Result<bool> same = write_if_changed(file, "one");
  ASSERT_TRUE(same.ok()) << same.error();
  EXPECT_FALSE(same.value());
  EXPECT_EQ(fs::last_write_time(file), old_time);

  const Result<bool> changed = write_if_changed(file, "two");
  ASSERT_TRUE(changed.ok()) << changed.error();
  EXPECT_TRUE(changed.value());
  EXPECT_EQ(read_text(file), "two");
  EXPECT_NE(fs::last_write_time(file), old_time);
  // The temporary name beside the target must be gone once a write has succeeded.
  EXPECT_FALSE(fs::exists(folder.path() / "store_index.cpp.tmp"));
}

// No parent folder is created on the way, and the failure arrives as an error value instead of an
// exception.
TEST(GeneratedFiles, WriteIntoAMissingFolderIsAnError) {
  const TempFolder folder;
  const Result<bool> written = write_if_changed(folder.path() / "absent" / "x.bin", "x");
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().find("cannot write"), std::string::npos);
}

TEST(GeneratedFiles, DepfileNamesEveryInputWithSpacesEscaped) {
  // Space, # and $ have a meaning in make syntax. The first two get a backslash and the dollar is
  // doubled, so "$x.css" becomes "$$x.css".
  const std::vector<fs::path> inputs{"/dist", "/dist/assets", "/dist/assets/a b#1.js",
                                     "/dist/$x.css"};
  EXPECT_EQ(depfile_text("/out/store.stamp", inputs),
            "/out/store.stamp: \\\n"
            "  /dist \\\n"
            "  /dist/assets \\\n"
            "  /dist/assets/a\\ b\\#1.js \\\n"
            "  /dist/$$x.css\n");
}

TEST(GeneratedFiles, AssemblyEmbedsTheBlobReadOnlyWithItsSize) {
  const std::string assembly = blob_assembly("/out/store_blob.bin");
  EXPECT_NE(assembly.find(".incbin \"/out/store_blob.bin\""), std::string::npos);
  // The flag "a" makes the section part of the loaded image; without "w" or "x" beside it, the
  // blob is neither writable nor executable.
  EXPECT_NE(assembly.find(".section .rodata.kestrova_store_blob,\"a\",@progbits"),
            std::string::npos);
  EXPECT_NE(assembly.find(".globl kestrova_store_blob\n"), std::string::npos);
  EXPECT_NE(assembly.find(".globl kestrova_store_blob_size\n"), std::string::npos);
  // This empty section tells the linker that the object needs no executable stack. Hand-written
  // assembly has to say so itself.
  EXPECT_NE(assembly.find(".section .note.GNU-stack,\"\",@progbits"), std::string::npos);
}

TEST(GeneratedFiles, IndexSourceHoldsTheTableInSlotOrder) {
  // The second key puts a space, quotes, a backslash and a non-ASCII byte into one row. 0xE6 is
  // 230 = 3 * 64 + 4 * 8 + 6, hence \346 in the expected text.
  const std::vector<SourceFile> files{{"/index.html", {'<'}}, {"/a \"q\"\\\xe6.js", {'1', '2'}}};
  const Result<BuiltStore> built = build_store(files, {5, 18, 1});
  ASSERT_TRUE(built.ok()) << built.error();
  const std::string source = index_source(built.value());
  const BuiltStore::Parts& parts = built.value().parts();

  char hash_key[40];
  // The text takes 13 + 16 + 4 = 33 characters and a terminating zero, which fits the 40 bytes.
  std::snprintf(hash_key, sizeof hash_key, "kHashKey = 0x%016llxULL;",
                static_cast<unsigned long long>(parts.hash_key));
  EXPECT_NE(source.find(hash_key), std::string::npos);
  EXPECT_NE(source.find("std::array<DisplacementPair, 1> kDisplacements"), std::string::npos);
  // Quotes and backslashes escaped, the non-ASCII byte as an octal escape.
  const std::string quoted = R"({"/a \"q\"\\\346.js"sv, )";
  const std::string index = R"({"/index.html"sv, )";
  ASSERT_NE(source.find(quoted), std::string::npos) << source;
  ASSERT_NE(source.find(index), std::string::npos) << source;
  // The hash decides which key gets slot 0. With two keys the other one must hold slot 1, so this
  // one flag fixes both the row order and the entry to compare.
  const bool index_first = parts.keys[0] == "/index.html";
  EXPECT_EQ(source.find(index) < source.find(quoted), index_first);
  // Each row: key, offset and length in the data block, size once decompressed.
  const EntryRecord& index_entry = parts.entries[index_first ? 0 : 1];
  const std::string index_row = index + std::to_string(index_entry.offset) + "U, " +
                                std::to_string(index_entry.length) + "U, 1U},\n";
  EXPECT_NE(source.find(index_row), std::string::npos) << source;
  const EntryRecord& quoted_entry = parts.entries[index_first ? 1 : 0];
  const std::string quoted_row = quoted + std::to_string(quoted_entry.offset) + "U, " +
                                 std::to_string(quoted_entry.length) + "U, 2U},\n";
  EXPECT_NE(source.find(quoted_row), std::string::npos) << source;
  EXPECT_NE(source.find("const Store& embedded_store()"), std::string::npos);
}

}  // namespace
}  // namespace kestrova::store

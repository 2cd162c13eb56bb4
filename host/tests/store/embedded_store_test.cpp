// The whole build step: kestrova-storegen turns fixture_dist into a linked-in store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "store/embedded_store.hpp"

namespace kestrova::store {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtureDist = KESTROVA_FIXTURE_DIST;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the folder on disk as the reference and looks up, sizes and unpacks the matching entry for
// each regular file.
TEST(EmbeddedStore, HoldsEveryFileOfTheFolderByteForByte) {
  const Store& store = embedded_store();
  std::size_t files = 0;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(kFixtureDist)) {
    if (!item.is_regular_file()) {
      continue;
    }
    ++files;
    // A file assets/a.json below the folder has the key "/assets/a.json", with forward slashes on
    // any platform.
    const std::string key = "/" + item.path().lexically_relative(kFixtureDist).generic_string();
    const std::optional<FoundEntry> entry = store.find(key);
    ASSERT_TRUE(entry.has_value()) << key;
    EXPECT_EQ(entry->slot, store.slot_of(key));
    EXPECT_EQ(entry->uncompressed_size, fs::file_size(item.path())) << key;
    const Result<Bytes> contents = read_entry(*entry);
    ASSERT_TRUE(contents.ok()) << contents.error();
    EXPECT_EQ(std::string(contents.value().begin(), contents.value().end()), read_text(item.path()))
        << key;
  }
  // The loop finds files missing from the store; this count finds entries that have no file.
  EXPECT_EQ(store.size(), files);
  // Guards against an empty fixture folder, with which the loop would check nothing.
  EXPECT_GE(files, 8U);
}

TEST(EmbeddedStore, KeysWithSpacesAndNonAsciiNamesSurviveTheGeneratedSource) {
  EXPECT_TRUE(embedded_store().find("/assets/with space.csv").has_value());
  // The escapes are the UTF-8 bytes of a two-character name, three bytes each. Lookup goes by
  // exact bytes, which is why the upper-case key below is not found.
  EXPECT_TRUE(embedded_store().find("/assets/\xe6\x95\xb0\xe6\x8d\xae.json").has_value());
  EXPECT_FALSE(embedded_store().find("/assets/WITH SPACE.csv").has_value());
}

// Equal addresses show that repeated calls return the same store, not a new copy.
TEST(EmbeddedStore, IsOneObject) { EXPECT_EQ(&embedded_store(), &embedded_store()); }

}  // namespace
}  // namespace kestrova::store

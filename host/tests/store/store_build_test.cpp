// The build step's round trip: a distribution folder in, a store out, every file back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/build/dist_folder.hpp"
#include "store/build/store_builder.hpp"
#include "store/store.hpp"
#include "temp_folder.hpp"

namespace kestrova::store {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Fast settings: the result is the same Brotli format at any quality.
const CompressionSettings kQuickCompression{5, 18, 2};

// Comparing strings makes a failed check print text. Building from iterators keeps zero bytes.
std::string text_of(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// 131 is odd and so shares no factor with 256: each run of 256 steps yields every byte value once,
// in scattered order (0, 131, 6, ...). The 4096 bytes are 16 such runs.
std::string binary_sample() {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) {
    bytes += static_cast<char>((i * 131) % 256);
  }
  return bytes;
}

// Files of the fixture folder by key.
std::map<std::string, std::string> fixture_files() {
  // The entries cover the awkward cases: an empty file, a long repetitive one, binary data, a
  // nested folder, a space and non-ASCII bytes in a name.
  return {
      {"/index.html", R"(<!doctype html><script type="module" src="/assets/index.js"></script>)"},
      {"/favicon.ico", binary_sample()},
      {"/assets/index.js", "import{a as b}from\"./vendor.js\";b();"},
      {"/assets/vendor.js", std::string(100000, 'x') + "export const a=()=>{};"},
      {"/assets/empty.css", ""},
      {"/assets/fonts/with space.woff2", "wOF2 font"},
      {"/assets/\xe6\x95\xb0\xe6\x8d\xae.json", "{}"},
  };
}

void write_fixture(const TempFolder& folder) {
  for (const auto& [key, contents] : fixture_files()) {
    // The leading slash has to go. Joining a folder with an absolute path discards the folder, and
    // the file would land outside the temporary one.
    folder.write(fs::path(key.substr(1)), contents);
  }
}

TEST(StoreBuild, ReadsEveryFileWithSortedSlashKeysAndListsFoldersAsInputs) {
  const TempFolder folder;
  write_fixture(folder);
  const Result<DistFolder> dist = read_dist_folder(folder.path());
  ASSERT_TRUE(dist.ok()) << dist.error();

  std::vector<std::string> keys;
  for (const SourceFile& file : dist.value().files) {
    keys.push_back(file.key);
    // A key that is not in the fixture makes at() throw, which fails the test as well.
    EXPECT_EQ(text_of(file.contents), fixture_files().at(file.key)) << file.key;
  }
  // Byte order compares characters as unsigned values, so the name that starts with 0xE6 comes
  // after "/assets/vendor.js" and not before the ASCII names.
  std::vector<std::string> expected_keys;
  for (const auto& entry : fixture_files()) {
    expected_keys.push_back(entry.first);  // std::map iterates in byte order
  }
  EXPECT_EQ(keys, expected_keys);

  const std::vector<fs::path>& inputs = dist.value().inputs;
  // Folders count as inputs because adding or removing a file changes the time stamp of its
  // folder, while the files already there keep theirs.
  for (const fs::path& expected :
       {folder.path(), folder.path() / "assets", folder.path() / "assets" / "fonts",
        folder.path() / "assets" / "fonts" / "with space.woff2", folder.path() / "index.html"}) {
    EXPECT_NE(std::find(inputs.begin(), inputs.end(), expected), inputs.end()) << expected;
  }
  // Seven files plus the root, "assets" and "assets/fonts" make ten inputs, so duplicates or extra
  // paths would show here.
  EXPECT_EQ(inputs.size(), fixture_files().size() + 3);
}

TEST(StoreBuild, EveryFileComesBackByteIdenticalFromItsOwnSlot) {
  const TempFolder folder;
  write_fixture(folder);
  const Result<DistFolder> dist = read_dist_folder(folder.path());
  ASSERT_TRUE(dist.ok()) << dist.error();
  const Result<BuiltStore> built = build_store(dist.value().files, kQuickCompression);
  ASSERT_TRUE(built.ok()) << built.error();
  const Store store = built.value().store();

  ASSERT_EQ(store.size(), fixture_files().size());
  for (const auto& [key, contents] : fixture_files()) {
    // One comparison: the key sits exactly at the one slot the index names for it.
    const std::optional<std::size_t> slot = store.slot_of(key);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(store.entries()[*slot].key, key);
    EXPECT_EQ(store.entries()[*slot].uncompressed_size, contents.size()) << key;
    const std::optional<FoundEntry> entry = store.find(key);
    ASSERT_TRUE(entry.has_value()) << key;
    // slot_of and find must name the same slot, as callers may use either to reach an entry.
    EXPECT_EQ(entry->slot, *slot);
    EXPECT_EQ(entry->uncompressed_size, contents.size()) << key;

    // A lookup has three outcomes: an error, success without a value for an unknown key, and
    // success with the bytes. "/assets/empty.css" must give the last, with zero bytes, and not
    // look like a missing file.
    const Result<std::optional<Bytes>> file = store.lookup(key);
    ASSERT_TRUE(file.ok()) << file.error();
    ASSERT_TRUE(file.value().has_value()) << key;
    EXPECT_EQ(text_of(*file.value()), contents) << key;
  }
}

TEST(StoreBuild, KeysNotStoredAreNotFound) {
  const std::vector<SourceFile> files{{"/index.html", {'<'}}, {"/assets/app.js", {'1'}}};
  const Result<BuiltStore> built = build_store(files, kQuickCompression);
  ASSERT_TRUE(built.ok()) << built.error();
  const Store store = built.value().store();
  // The index rule yields a slot for any text, so only comparing the whole key there can tell that
  // it is absent. The samples are near misses: other case, no leading slash, a trailing slash, one
  // character less, a longer suffix.
  for (const char* absent : {"/INDEX.HTML", "/Index.html", "index.html", "/index.html/",
                             "/assets/app.j", "/assets/app.js.gz", "", "/"}) {
    EXPECT_FALSE(store.find(absent).has_value()) << absent;
    const Result<std::optional<Bytes>> file = store.lookup(absent);
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_FALSE(file.value().has_value()) << absent;
  }
}

TEST(StoreBuild, AnEmptyStoreFindsNothing) {
  const Result<BuiltStore> built = build_store({}, kQuickCompression);
  ASSERT_TRUE(built.ok()) << built.error();
  EXPECT_FALSE(built.value().store().find("/index.html").has_value());
  // With no slots there is nothing to take a remainder by, so even slot_of has no answer, unlike
  // in a store with entries.
  EXPECT_FALSE(built.value().store().slot_of("/index.html").has_value());
}

// A store over a copy of the data block in which one entry's stream is damaged.
class DamagedStore : public ::testing::Test {
 protected:
  // A fatal failure here also keeps the test body from running, so the tests can rely on built_
  // being set.
  void SetUp() override {
    const std::vector<SourceFile> files{
        {"/index.html", Bytes(5000, 'a')},
        {"/assets/app.js", Bytes(3000, 'b')},
    };
    Result<BuiltStore> built = build_store(files, kQuickCompression);
    ASSERT_TRUE(built.ok()) << built.error();
    built_ = std::make_unique<BuiltStore>(std::move(built).value());
    const BuiltStore::Parts& parts = built_->parts();
    // Both members are copies. Tests damage these and leave the built store intact.
    data_ = parts.data;
    entries_ = parts.entries;
    // The slot follows from the key and the index alone, so it stays right after the data or the
    // entry has been changed.
    damaged_ = *built_->store().slot_of("/assets/app.js");
  }

  // Builds a store from the members as they are at the time of the call, so a test makes its
  // change first and calls this afterwards. The hash key and displacements come from the intact
  // build, which keeps both keys at their slots.
  [[nodiscard]] Store store() const {
    return {built_->parts().hash_key, built_->parts().displacements, entries_, data_};
  }

  // A pointer, because the fixture is constructed before SetUp has a store to put there.
  std::unique_ptr<BuiltStore> built_;
  Bytes data_;
  std::vector<EntryRecord> entries_;
  // Slot of "/assets/app.js", used as an index into entries_.
  std::size_t damaged_ = 0;
};

TEST_F(DamagedStore, ScrambledStreamIsAnErrorNamingTheKey) {
  const EntryRecord& entry = entries_[damaged_];
  // XOR with a non-zero mask changes each byte of this stream, and the bounds keep the change out
  // of the neighbouring one.
  for (std::size_t i = entry.offset; i < entry.offset + entry.length; ++i) {
    data_[i] = static_cast<std::uint8_t>(data_[i] ^ 0x5AU);
  }
  const Result<std::optional<Bytes>> file = store().lookup("/assets/app.js");
  ASSERT_FALSE(file.ok());
  // rfind with position 0 tests for a prefix. The end of the message is left open, since it
  // depends on where the decoder gives up on the scrambled bytes.
  EXPECT_EQ(file.error().rfind("stored file \"/assets/app.js\": Brotli stream is", 0), 0U)
      << file.error();
  // The other entry is untouched.
  const Result<std::optional<Bytes>> other = store().lookup("/index.html");
  ASSERT_TRUE(other.ok()) << other.error();
  EXPECT_EQ(other.value()->size(), 5000U);
}

TEST_F(DamagedStore, TruncatedStreamIsAnError) {
  // The data stays whole and only the recorded length shrinks, so the decoder runs out of input
  // just before the end of the stream.
  entries_[damaged_].length -= 1;
  const Result<std::optional<Bytes>> file = store().lookup("/assets/app.js");
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.error(), "stored file \"/assets/app.js\": Brotli stream is truncated");
}

TEST_F(DamagedStore, BytesAfterTheStreamAreAnError) {
  // Let the entry run on into its neighbour's bytes (or the damaged entry's own successor).
  EntryRecord& entry = entries_[damaged_];
  // If the entry is the last one in the block, no byte follows it, and the longer length would
  // point past the end of the data. One padding byte gives it something to run on into.
  if (entry.offset + entry.length == data_.size()) {
    data_.push_back(0);
  }
  entry.length += 1;
  const Result<std::optional<Bytes>> file = store().lookup("/assets/app.js");
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.error(),
            "stored file \"/assets/app.js\": Brotli stream is followed by 1 "
            "unexpected bytes");
}

TEST_F(DamagedStore, StreamThatDoesNotDecodeToTheRecordedSizeIsAnError) {
  // The stream itself is sound and decodes to 3000 bytes; only the recorded size is wrong.
  const struct {
    std::size_t recorded;
    std::string error;
  } cases[] = {
      {2999, "Brotli stream decodes to more than the recorded 2999 bytes"},
      {0, "Brotli stream decodes to more than the recorded 0 bytes"},
      {3001, "Brotli stream decodes to 3000 bytes, not the recorded 3001"},
  };
  // With 2999 or 0 recorded, output remains when the allowed room is full; with 3001 the stream
  // ends one byte early. The two directions have different messages.
  for (const auto& [recorded, error] : cases) {
    entries_[damaged_].uncompressed_size = recorded;
    const Result<std::optional<Bytes>> file = store().lookup("/assets/app.js");
    ASSERT_FALSE(file.ok()) << recorded;
    EXPECT_EQ(file.error(), "stored file \"/assets/app.js\": " + error);
  }
  // Putting the true size back shows that the errors came from the record alone.
  entries_[damaged_].uncompressed_size = 3000;
  const Result<std::optional<Bytes>> file = store().lookup("/assets/app.js");
  ASSERT_TRUE(file.ok()) << file.error();
  EXPECT_EQ(*file.value(), Bytes(3000, 'b'));
}

TEST(StoreBuild, DuplicateKeysAreRefused) {
  // The contents are equal and empty, so the refusal rests on the key alone. The message is the
  // same one that the index search gives.
  const std::vector<SourceFile> files{{"/a.js", {}}, {"/a.js", {}}};
  const Result<BuiltStore> built = build_store(files, kQuickCompression);
  ASSERT_FALSE(built.ok());
  EXPECT_EQ(built.error(), "duplicate key \"/a.js\"");
}

TEST(StoreBuild, CompressionIsTheSameWithAnyNumberOfThreads) {
  std::vector<SourceFile> files;
  files.reserve(40);
  for (int i = 0; i < 40; ++i) {
    // The sizes run from 1000 to 2443 bytes in steps of 37, so results stored in order of
    // completion instead of input order would not match between one thread and four.
    files.push_back({"/assets/f" + std::to_string(i) + ".js", Bytes(1000 + i * 37, 'q')});
  }
  const Result<std::vector<Bytes>> one = compress_files(files, {5, 18, 1});
  const Result<std::vector<Bytes>> four = compress_files(files, {5, 18, 4});
  ASSERT_TRUE(one.ok() && four.ok());
  EXPECT_EQ(one.value(), four.value());
}

TEST(StoreBuild, OutOfRangeCompressionSettingsAreRefused) {
  const std::vector<SourceFile> files{{"/a.js", {'a'}}};
  // Each call breaks one limit by one step, 12 above 11 and then 9 below 10, and keeps the other
  // setting in range so that the message can only come from the broken one.
  EXPECT_EQ(compress_files(files, {12, 22, 1}).error(), "Brotli quality must lie between 0 and 11");
  EXPECT_EQ(compress_files(files, {11, 9, 1}).error(),
            "Brotli window must lie between 10 and 24 bits");
}

TEST(StoreBuild, MissingFolderAndDanglingLinkAreErrors) {
  const TempFolder folder;
  EXPECT_FALSE(read_dist_folder(folder.path() / "absent").ok());

  folder.write("index.html", "<html>");
  // A symbolic link may be created without its target. The folder also holds a good file, so the
  // error is due to the link, which is reported and not skipped.
  fs::create_symlink(folder.path() / "gone.js", folder.path() / "link.js");
  const Result<DistFolder> dist = read_dist_folder(folder.path());
  ASSERT_FALSE(dist.ok());
  EXPECT_EQ(dist.error(), (folder.path() / "link.js").string() + " is neither a file nor a folder");
}

}  // namespace
}  // namespace kestrova::store

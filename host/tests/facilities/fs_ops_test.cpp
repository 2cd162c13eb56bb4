/*
 * Checks the file operations against a real scratch folder: creating, writing, reading, listing,
 * testing for existence and removing. Each operation takes a target that pairs the local path with
 * the text the page used; the first is what gets touched, the second is what error messages quote.
 * Tests set up and verify the disk through the scratch folder and std::filesystem, so an operation
 * is not judged only by its own answer. The system's error texts are part of the expected results,
 * in English and with their number.
 */
#include "facilities/fs/fs_ops.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "facilities/fs/os_error.hpp"
#include "scratch_folder.hpp"

namespace kestrova::facilities {
namespace {

using kestrova::testing::ScratchFolder;

// Each char converts to an unsigned byte, so \xff becomes 255 even where char is signed.
std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

class FsOps : public ::testing::Test {
 protected:
  // The page's text is Windows-shaped; errors must show it, not the local path.
  [[nodiscard]] FsTarget at(const std::string& relative) const {
    // The relative part is appended to both halves unchanged: at("a/b") is shown as D:\KSWJ\a/b.
    return {folder_.path() / relative, R"(D:\KSWJ\)" + relative};
  }

  ScratchFolder folder_;
};

TEST(OsErrorText, IsTheUntranslatedMessageWithItsNumber) {
  EXPECT_EQ(os_error_text(ENOENT), "No such file or directory (os error 2)");
  EXPECT_EQ(os_error_text(ENOTEMPTY), "Directory not empty (os error 39)");
}

TEST(OsErrorText, IgnoresTheProcessLocale) {
  // GTK installs the environment's locale; strerror then answers in its language.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // The test proves something only where the messages are really translated. The locale may be
  // missing, or it may exist without a message catalogue, in which case strerror still answers in
  // English.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr ||
      std::string(std::strerror(ENOENT)) == "No such file or directory") {
    std::setlocale(LC_ALL, previous.c_str());
    GTEST_SKIP() << "no translated locale (de_DE.UTF-8 with libc messages) on this machine";
  }
  const std::string text = os_error_text(ENOENT);
  // The locale belongs to the whole process, so it is put back before the check and before other
  // tests run.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(text, "No such file or directory (os error 2)");
}

TEST_F(FsOps, RemovingAMissingPathNamesThePageTextAndTheSystemMessage) {
  const auto removed = remove_path(at("missing"), true);
  ASSERT_FALSE(removed.ok());
  EXPECT_EQ(removed.error(),
            R"(failed to remove path `D:\KSWJ\missing`: No such file or directory (os error 2))");
}

TEST_F(FsOps, MakeDirectoryRecursiveOrNot) {
  // Without the recursive flag the parent a/b must already exist, so the error is about the
  // missing parent.
  const auto flat = make_directory(at("a/b/c"), false);
  ASSERT_FALSE(flat.ok());
  EXPECT_NE(flat.error().find("No such file or directory"), std::string::npos) << flat.error();

  ASSERT_TRUE(make_directory(at("a/b/c"), true).ok());
  EXPECT_TRUE(std::filesystem::is_directory(folder_.path() / "a/b/c"));
  EXPECT_TRUE(make_directory(at("a/b/c"), true).ok()) << "an existing folder is fine";

  const auto again = make_directory(at("a/b/c"), false);
  ASSERT_FALSE(again.ok());
  EXPECT_NE(again.error().find("File exists (os error 17)"), std::string::npos);

  // A plain file where a parent folder is needed stops even the recursive form.
  folder_.write_file("file", "x", false);
  EXPECT_FALSE(make_directory(at("file/sub"), true).ok());
}

TEST_F(FsOps, WriteAndReadBackBytesAndText) {
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once: three bytes, a blank and six letters make 10.
  const auto data = bytes(std::string("\0\x01\xff binary", 10));
  ASSERT_TRUE(write_file(at("data.bin"), data, {}).ok());
  auto read = read_file(at("data.bin"));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value(), data);

  ASSERT_TRUE(write_text_file(at("note.txt"), "第一行\n", {}).ok());
  ASSERT_TRUE(write_text_file(at("note.txt"), "second\n", {.append = true}).ok());
  auto text = read_text_file(at("note.txt"));
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(text.value(), "第一行\nsecond\n");

  // Without append the old content goes completely. The new text has 8 bytes and the old one 17,
  // so a leftover tail would show up.
  ASSERT_TRUE(write_text_file(at("note.txt"), "replaced", {}).ok());
  EXPECT_EQ(read_text_file(at("note.txt")).value(), "replaced");
}

TEST_F(FsOps, WriteWithoutCreateNeedsAnExistingFile) {
  const auto written = write_text_file(at("absent.txt"), "x", {.create = false});
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(),
            R"(failed to open file `D:\KSWJ\absent.txt`: No such file or directory (os error 2))");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "absent.txt"));
}

TEST_F(FsOps, ReadErrors) {
  const auto missing = read_file(at("absent.bin"));
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("No such file or directory"), std::string::npos);

  // In UTF-8 the byte \xe9 opens a sequence of three bytes, but the text ends there, so it cannot
  // be decoded.
  folder_.write_file("latin1.txt", "caf\xe9", false);
  const auto not_utf8 = read_text_file(at("latin1.txt"));
  ASSERT_FALSE(not_utf8.ok());
  EXPECT_EQ(not_utf8.error(),
            R"(failed to read text file `D:\KSWJ\latin1.txt`: the file is not valid UTF-8)");

  ASSERT_TRUE(make_directory(at("dir"), false).ok());
  const auto folder = read_file(at("dir"));
  ASSERT_FALSE(folder.ok());
  EXPECT_NE(folder.error().find("Is a directory"), std::string::npos) << folder.error();
}

TEST_F(FsOps, ReadDirectoryListsEntriesWithoutFollowingLinks) {
  folder_.write_file("list/b.txt", "b", false);
  ASSERT_TRUE(make_directory(at("list/a"), false).ok());
  std::filesystem::create_directory_symlink(folder_.path() / "list/a", folder_.path() / "list/c");
  auto entries = read_directory(at("list"));
  ASSERT_TRUE(entries.ok()) << entries.error();
  // The arrays are compared in order, so entries must come sorted by name even though b.txt was
  // created before a. The link c is reported only as a link, although it points to a folder.
  EXPECT_EQ(to_json(entries.value()), nlohmann::json::parse(R"([
    {"name": "a", "isDirectory": true, "isFile": false, "isSymlink": false},
    {"name": "b.txt", "isDirectory": false, "isFile": true, "isSymlink": false},
    {"name": "c", "isDirectory": false, "isFile": false, "isSymlink": true}])"));

  const auto missing = read_directory(at("nowhere"));
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(
      missing.error(),
      R"(failed to read directory `D:\KSWJ\nowhere`: No such file or directory (os error 2))");
}

TEST_F(FsOps, ExistsFollowsLinks) {
  folder_.write_file("here", "x", false);
  std::filesystem::create_symlink(folder_.path() / "gone", folder_.path() / "dangling");
  EXPECT_TRUE(exists(at("here")).value());
  EXPECT_FALSE(exists(at("absent")).value());
  // A path below a plain file counts as absent and answers false; it is not reported as an error.
  EXPECT_FALSE(exists(at("here/below")).value());
  // The link itself is there, but its target is not, and the target decides.
  EXPECT_FALSE(exists(at("dangling")).value());
}

TEST_F(FsOps, RemoveFilesAndFolders) {
  folder_.write_file("tree/sub/deep.txt", "x", false);
  folder_.write_file("single.txt", "x", false);

  ASSERT_TRUE(remove_path(at("single.txt"), false).ok());
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "single.txt"));

  const auto not_empty = remove_path(at("tree"), false);
  ASSERT_FALSE(not_empty.ok());
  EXPECT_EQ(not_empty.error(),
            R"(failed to remove path `D:\KSWJ\tree`: Directory not empty (os error 39))");
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "tree/sub/deep.txt"));

  ASSERT_TRUE(remove_path(at("tree"), true).ok());
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "tree"));
}

TEST_F(FsOps, RemovingALinkToAFolderKeepsTheFolder) {
  folder_.write_file("kept/file.txt", "x", false);
  std::filesystem::create_directory_symlink(folder_.path() / "kept", folder_.path() / "link");
  ASSERT_TRUE(remove_path(at("link"), true).ok());
  // symlink_status looks at the link entry itself instead of following it to the folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder_.path() / "link")));
  // Recursive removal must not descend through the link, or this file would be gone as well.
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "kept/file.txt"));
}

}  // namespace
}  // namespace kestrova::facilities

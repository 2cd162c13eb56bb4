/*
 * Checks how addresses and files are handed to an external opener program. Three functions only
 * build the argument list, so they are tested without starting anything: one for addresses,
 * limited by a scope, one for paths and one for revealing an item. launch_detached then starts
 * such a list without waiting for the program to end, and is tested with a small shell script that
 * records what it received.
 */
#include "facilities/opener/opener.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "scratch_folder.hpp"

namespace kestrova::facilities {
namespace {

using kestrova::testing::ScratchFolder;

capabilities::Scope opener_scope() {
  capabilities::Scope scope;
  for (const char* address : {"mailto:*", "tel:*", "http://*", "https://*"}) {
    scope.allow_address(address);
  }
  return scope;
}

TEST(OpenUrlArgv, PassesTheAddressAsOneArgument) {
  // The blank, the semicolon and the $(...) would mean something to a shell. They must arrive as
  // one plain argument, so the list may not be joined into a command line.
  const std::string address = "https://example.org/a b;$(rm -rf ~)";
  auto argv = open_url_argv("xdg-open", address, opener_scope());
  ASSERT_TRUE(argv.ok()) << argv.error();
  EXPECT_EQ(argv.value(), (std::vector<std::string>{"xdg-open", address}));
}

TEST(OpenUrlArgv, RefusesAddressesOutsideTheScope) {
  for (const char* address : {"file:///etc/passwd", "ftp://x", "HTTPS://x", "-h", "/home/u/a"}) {
    auto argv = open_url_argv("xdg-open", address, opener_scope());
    ASSERT_FALSE(argv.ok()) << address;
    EXPECT_EQ(argv.error(), std::string("forbidden address: ") + address);
  }
}

TEST(OpenPathArgv, UsesTheMappedPath) {
  const FsTarget target{"/srv/drives/D/KSWJ/1/a.docx", R"(D:\KSWJ\1\a.docx)"};
  EXPECT_EQ(open_path_argv("xdg-open", target),
            (std::vector<std::string>{"xdg-open", "/srv/drives/D/KSWJ/1/a.docx"}));
}

TEST(RevealArgv, OpensTheContainingFolderOfAnExistingItem) {
  ScratchFolder folder;
  folder.write_file("exam/a.docx", "x", false);
  auto file = reveal_argv("xdg-open", {folder.path() / "exam/a.docx", R"(D:\exam\a.docx)"});
  ASSERT_TRUE(file.ok()) << file.error();
  EXPECT_EQ(file.value(),
            (std::vector<std::string>{"xdg-open", (folder.path() / "exam").string()}));

  // A folder is treated like a file: its parent is opened, not the folder itself.
  auto directory = reveal_argv("xdg-open", {folder.path() / "exam", R"(D:\exam)"});
  ASSERT_TRUE(directory.ok());
  EXPECT_EQ(directory.value()[1], folder.path().string());

  auto missing = reveal_argv("xdg-open", {folder.path() / "nothing", R"(D:\nothing)"});
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(),
            R"(failed to reveal `D:\nothing`: No such file or directory (os error 2))");
}

// A file that cannot be opened gives empty text, not an error.
std::string read_all(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

TEST(LaunchDetached, RunsTheProgramWithEachArgumentIntact) {
  ScratchFolder folder;
  const auto record = folder.path() / "argv.txt";
  // Writes one argument per line, then renames, so the file appears complete.
  const auto recorder = folder.write_script(
      "recorder", R"(for a in "$@"; do printf '%s\n' "$a"; done > ')" + record.string() +
                      ".tmp' && mv '" + record.string() + ".tmp' '" + record.string() + "'");
  // The script loops over its arguments without its own name, so two lines are expected. The first
  // argument holds a blank, $(x) and a semicolon to show that nothing splits or expands it.
  const std::vector<std::string> argv{recorder.string(), "/srv/a b/$(x);c.docx", "second"};
  ASSERT_TRUE(launch_detached(argv).ok());

  // The launch does not wait; wait here for the recorder to finish.
  for (int attempt = 0; attempt < 2000 && !std::filesystem::exists(record); ++attempt) {
    // At most 2000 * 10 ms = 20 seconds pass here. If the record never appears, the comparison
    // below fails on empty text.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(read_all(record), "/srv/a b/$(x);c.docx\nsecond\n");
}

TEST(LaunchDetached, ReportsAProgramThatCannotStart) {
  ScratchFolder folder;
  // The launch does not wait for the program, yet a failed start must still reach the caller with
  // the system's reason.
  const auto missing = launch_detached({(folder.path() / "no-such-opener").string(), "x"});
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "failed to start `" + (folder.path() / "no-such-opener").string() +
                                 "`: No such file or directory (os error 2)");

  // This file exists but may not be executed, so the error is number 13 and not 2.
  const auto not_executable = folder.write_file("plain", "#!/bin/sh\n", false);
  const auto refused = launch_detached({not_executable.string()});
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("Permission denied (os error 13)"), std::string::npos);

  EXPECT_FALSE(launch_detached({"kestrova-no-such-program-in-path", "x"}).ok());
  // An empty list names no program and must be refused.
  EXPECT_FALSE(launch_detached({}).ok());
}

}  // namespace
}  // namespace kestrova::facilities

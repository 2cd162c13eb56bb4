/*
 * Runs the path, file and opener operations from end to end: a call passes the dispatcher and the
 * built-in capability set and reaches the real handlers, which work on a temporary folder tree.
 * The fixture points the drive root, the home folder and the opener program into that tree and
 * deletes it afterwards. Replies may come from another thread, so call() blocks until one arrives.
 * Within a test the calls build on each other, because files made by one are read or removed by
 * the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "../facilities/fake_path_environment.hpp"
#include "capabilities/compiled_capabilities.hpp"
#include "dispatch/facility_context.hpp"
#include "facilities/paths/base_folders.hpp"

namespace kestrova::dispatch {
namespace {

namespace fs = std::filesystem;
using commands::Reply;

// Declines each name, so replies come from the facility operations or from the dispatcher itself.
class NoOwnCommands final : public commands::CommandHandler {
 public:
  bool handle(const std::string&, const nlohmann::json&, const commands::Caller&,
              commands::Respond&) override {
    return false;
  }
};

// The core's facility operations behind the real capability set, on a
// temporary drive root and home folder.
class FacilityOperationsTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  FacilityOperationsTest()
      : root_(fs::temp_directory_path() / ("kestrova-facilities-" + std::to_string(getpid()))),
        environment_({{"HOME", (root_ / "home").string()}}, root_ / "app"),
        folders_(environment_),
        capabilities_(capabilities::compiled_capability_set().value()) {
    fs::create_directories(root_ / "home");
    // The settings are filled in before the context is handed to the add_ functions, so the values
    // are in place whenever the handlers read them.
    settings_.drive_root = root_ / "drives";
    settings_.opener_command = (root_ / "opener.sh").string();
    // The script writes its first argument to a .tmp file and then renames it, so "opened" appears
    // only when it is complete and a test polling for it cannot read half an address. printf '%s'
    // adds no line break, which keeps the text equal to the argument.
    std::ofstream(root_ / "opener.sh")
        << "#!/bin/sh\nprintf '%s' \"$1\" > \"" + (root_ / "opened").string() + ".tmp\"\nmv \"" +
               (root_ / "opened").string() + ".tmp\" \"" + (root_ / "opened").string() + "\"\n";
    // Includes the right to execute, without which the script could not be started as a program.
    fs::permissions(root_ / "opener.sh", fs::perms::owner_all);
    add_path_operations(dispatcher_, context_);
    add_file_operations(dispatcher_, context_);
    add_opener_operations(dispatcher_, context_);
  }
  ~FacilityOperationsTest() override { fs::remove_all(root_); }

  // Dispatches and waits: file operations answer from a worker thread.
  Reply call(const std::string& command, nlohmann::json args, std::string payload = {},
             const std::string& label = "login") {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Reply> reply;
    commands::Call call{command,
                        std::move(args),
                        std::vector<std::uint8_t>(payload.begin(), payload.end()),
                        {label, "app://localhost"}};
    dispatcher_.dispatch(std::move(call), [&](Reply r) {
      // The notification is sent with the lock held, so the waiting thread cannot wake, return and
      // destroy the condition variable while notify_one() is still running.
      const std::scoped_lock lock(mutex);
      reply = std::move(r);
      answered.notify_one();
    });
    // Locked only after dispatch() has returned: a refusal may be answered on this same thread,
    // and the responder would then try to lock a mutex its own thread already holds.
    std::unique_lock lock(mutex);
    // The predicate also covers a reply that came before the wait began. The limit of ten seconds
    // turns a missing answer into a failed test instead of a hang.
    EXPECT_TRUE(
        answered.wait_for(lock, std::chrono::seconds(10), [&] { return reply.has_value(); }));
    return reply.value_or(Reply::of_error("no answer"));
  }

  // The order of these members matters: environment_ is built from root_, folders_ from
  // environment_, and the dispatcher and context from the members above them.
  fs::path root_;
  facilities::testing::FakePathEnvironment environment_;
  facilities::BaseFolders folders_;
  settings::InstallationSettings settings_;
  capabilities::CapabilitySet capabilities_;
  NoOwnCommands own_;
  Dispatcher dispatcher_{capabilities_, own_};
  FacilityContext context_{environment_, folders_, settings_};
};

// The drive letter becomes a folder under the drive root and each backslash a folder step, so
// D:\KSWJ ends up in drives/D/KSWJ. The test writes, reads, lists and removes through the Windows
// form and looks at the host path once, to see where the file really is.
TEST_F(FacilityOperationsTest, WorkspaceRoundTripOnAWindowsShapedPath) {
  const std::string folder = R"(D:\KSWJ\2024001\123456\文字\3)";
  ASSERT_EQ(call("fs|mkdir", {{"path", folder}, {"options", {{"recursive", true}}}}).kind,
            Reply::Kind::Json);
  const std::string file = folder + R"(\素材.docx)";
  // The length is given because the data contains a zero byte, where a plain C string would end.
  // The 14 bytes are the 13 written out plus the closing zero of the literal.
  const std::string bytes("PK\x03\x04\x00\xff binary", 14);
  ASSERT_EQ(call("fs|write_file", {{"path", file}}, bytes).kind, Reply::Kind::Json);
  EXPECT_TRUE(fs::exists(root_ / "drives/D/KSWJ/2024001/123456/文字/3/素材.docx"));

  const Reply read = call("fs|read_file", {{"path", file}});
  ASSERT_EQ(read.kind, Reply::Kind::Bytes);
  EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), bytes);

  const Reply listed = call("fs|read_dir", {{"path", folder}});
  ASSERT_EQ(listed.kind, Reply::Kind::Json);
  // Index 0 is enough, as the folder was just made and holds this one file.
  EXPECT_EQ(listed.json.at(0).at("name"), "素材.docx");
  EXPECT_EQ(listed.json.at(0).at("isFile"), true);

  EXPECT_EQ(call("fs|exists", {{"path", file}}).json, true);
  ASSERT_EQ(
      call("fs|remove", {{"path", R"(D:\KSWJ\2024001)"}, {"options", {{"recursive", true}}}}).kind,
      Reply::Kind::Json);
  EXPECT_EQ(call("fs|exists", {{"path", file}}).json, false);

  // The folder is already gone, so this remove must fail. The message has to give the system's
  // reason and also the path as the caller wrote it, with its drive letter.
  const Reply missing = call("fs|remove", {{"path", R"(D:\KSWJ\2024001)"}});
  ASSERT_EQ(missing.kind, Reply::Kind::Error);
  EXPECT_NE(missing.error.find("No such file or directory"), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find(R"(D:\KSWJ\2024001)"), std::string::npos) << missing.error;
}

// The order is part of the test: the same write fails while "notes" is missing, which shows that
// writing creates no folders, and succeeds after mkdir. With baseDir "Home" the relative path
// starts at the fixture's home folder. Text comes back as a JSON reply, unlike the raw bytes of
// fs|read_file.
TEST_F(FacilityOperationsTest, TextFilesAndBaseFolders) {
  ASSERT_EQ(call("fs|write_text_file",
                 {{"path", "notes/a.txt"}, {"options", {{"baseDir", "Home"}}}}, "第一行\n")
                .kind,
            Reply::Kind::Error)
      << "the folder does not exist yet";
  ASSERT_EQ(call("fs|mkdir", {{"path", "notes"}, {"options", {{"baseDir", "Home"}}}}).kind,
            Reply::Kind::Json);
  ASSERT_EQ(call("fs|write_text_file",
                 {{"path", "notes/a.txt"}, {"options", {{"baseDir", "Home"}}}}, "第一行\n")
                .kind,
            Reply::Kind::Json);
  const Reply text =
      call("fs|read_text_file", {{"path", "notes/a.txt"}, {"options", {{"baseDir", "Home"}}}});
  ASSERT_EQ(text.kind, Reply::Kind::Json) << text.error;
  EXPECT_EQ(text.json, "第一行\n");
}

// The exact ACL text shows that the window was refused, and not that reading the file failed.
TEST_F(FacilityOperationsTest, SettingsWindowsGetNoFileSystem) {
  const Reply refused = call("fs|read_file", {{"path", "/etc/hostname"}}, {}, "systemSetting");
  ASSERT_EQ(refused.kind, Reply::Kind::Error);
  EXPECT_EQ(refused.error, "Command fs|read_file not allowed by ACL");
}

// Joining onto a drive path keeps backslashes, and normalising /a/./b/../c drops the dot and lets
// ".." remove b. "Resource" resolves to the app folder that the fixture gave its path environment.
TEST_F(FacilityOperationsTest, PathOperations) {
  EXPECT_EQ(call("path|join", {{"paths", {R"(D:\KSWJ)", "u", "1"}}}).json, R"(D:\KSWJ\u\1)");
  EXPECT_EQ(call("path|normalize", {{"path", "/a/./b/../c"}}).json, "/a/c");
  EXPECT_EQ(call("path|resolve_directory", {{"directory", "Resource"}}).json,
            (root_ / "app").string());
  EXPECT_EQ(call("path|resolve_directory", {{"directory", "Nowhere"}}).kind, Reply::Kind::Error);
  EXPECT_EQ(call("path|join", {{"paths", "x"}}).error,
            "the argument `paths` must be a list of texts");
}

TEST_F(FacilityOperationsTest, OpenerLaunchesTheConfiguredProgramWithOneArgument) {
  // The address holds characters a shell would act on, such as & and $(...). Getting it back
  // unchanged shows that the program receives it as one argument and not as part of a shell
  // command line.
  const std::string address = "https://example.com/a?b=c&d=$(touch /tmp/x)";
  ASSERT_EQ(call("opener|open_url", {{"url", address}}).kind, Reply::Kind::Json);
  const fs::path opened = root_ / "opened";
  // The reply does not wait for the program to finish, so the file may appear later. 200 rounds of
  // 20 ms give it about four seconds.
  for (int i = 0; i < 200 && !fs::exists(opened); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ifstream in(opened);
  const std::string received((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(received, address);

  for (const char* refused : {"ftp://example.com/", "file:///etc/passwd", "HTTPS://example.com/",
                              "javascript:alert(1)"}) {
    EXPECT_EQ(call("opener|open_url", {{"url", refused}}).kind, Reply::Kind::Error) << refused;
  }
}

}  // namespace
}  // namespace kestrova::dispatch

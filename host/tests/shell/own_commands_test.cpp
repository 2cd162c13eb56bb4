/*
 * Drives OwnCommands::handle with a small shell script posing as a sidecar program. The fixture
 * builds the resource folder, and call() turns the asynchronous answer into a return value by
 * waiting on a condition variable. The tests cover a successful run, a resource folder lookup that
 * fails, and names that handle() must turn down without answering.
 */
#include "own_commands.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace kestrova::shell {
namespace {

namespace fs = std::filesystem;

class OwnCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("kestrova-own-commands-" + std::to_string(getpid()));
    fs::create_directories(root_ / "Hello");
    const fs::path program = root_ / "Hello" / "Hello.exe";
    // The script prints the name of its working folder, so "hi from Hello" also shows where it was
    // started. The temporary stream closes at the end of this statement; a file still open for
    // writing could not be executed.
    std::ofstream(program) << "#!/bin/sh\nprintf 'hi from %s' \"$(basename \"$PWD\")\"\n";
    fs::permissions(program, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Dispatches one call and waits for its answer, which comes from a worker.
  commands::Reply call(OwnCommands& own, const std::string& name, const nlohmann::json& args,
                       bool* handled) {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<commands::Reply> reply;
    std::thread::id answering_thread;
    commands::Respond respond = [&](commands::Reply r) {
      // The lock covers reply and answering_thread, which are written on the worker and read by
      // the waiting thread. Notifying while it is held keeps the waiter from leaving call(), and
      // so destroying the condition variable, before notify_one has finished.
      const std::scoped_lock lock(mutex);
      reply = std::move(r);
      answering_thread = std::this_thread::get_id();
      answered.notify_one();
    };
    *handled =
        own.handle(name, args, commands::Caller{"systemSetting", "app://localhost"}, respond);
    // No answer is due for a name that was not handled, and waiting for one would use up the full
    // 20 seconds.
    if (!*handled) return commands::Reply::of_error("not handled");
    std::unique_lock lock(mutex);
    // The predicate also covers an answer that arrives before the wait begins, when the
    // notification itself would go unnoticed.
    EXPECT_TRUE(
        answered.wait_for(lock, std::chrono::seconds(20), [&] { return reply.has_value(); }));
    EXPECT_NE(answering_thread, std::this_thread::get_id())
        << "run_sidecar must not block the caller";
    return reply.value_or(commands::Reply::of_error("no answer"));
  }

  fs::path root_;
};

TEST_F(OwnCommandsTest, RunSidecarIsAnsweredForAnyWindowFromAWorker) {
  OwnCommands own([this]() -> Result<fs::path> { return root_; });
  bool handled = false;
  const auto reply = call(own, "run_sidecar", {{"appName", "Hello"}}, &handled);
  EXPECT_TRUE(handled);
  ASSERT_EQ(reply.kind, commands::Reply::Kind::Json) << reply.error;
  EXPECT_EQ(reply.json, "hi from Hello");
}

TEST_F(OwnCommandsTest, FailuresComeBackAsErrorTexts) {
  OwnCommands own([]() -> Result<fs::path> { return Error{"gone"}; });
  bool handled = false;
  const auto reply = call(own, "run_sidecar", {{"appName", "Hello"}}, &handled);
  ASSERT_EQ(reply.kind, commands::Reply::Kind::Error);
  EXPECT_EQ(reply.error, "Failed to get resource directory: gone");
}

TEST_F(OwnCommandsTest, OtherNamesAreNotHandled) {
  OwnCommands own([this]() -> Result<fs::path> { return root_; });
  // A capital letter, a trailing space and a different command: the name has to match exactly.
  for (const std::string name : {"Run_sidecar", "run_sidecar ", "fs|read_file"}) {
    commands::Respond respond = [](commands::Reply) { FAIL() << "must not answer"; };
    EXPECT_FALSE(own.handle(name, {{"appName", "Hello"}}, {"login", "app://localhost"}, respond))
        << name;
  }
}

}  // namespace
}  // namespace kestrova::shell

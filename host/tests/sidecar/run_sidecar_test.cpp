/*
 * Tests run_sidecar from its JSON arguments to the reply text, with real shell scripts installed
 * in a scratch resource folder. The order of its checks shows in the errors: a missing or non-text
 * appName, a refused name, a failed folder lookup, a missing program, a program that cannot start,
 * and a program that ends badly each have their own outcome. The fixture's helpers build on each
 * other, run_app wrapping a name for run, which supplies the folder. Output must come back
 * unaltered except for bytes that are not valid UTF-8.
 */
#include "sidecar/run_sidecar.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scratch_folder.hpp"
#include "sidecar/app_name.hpp"

namespace kestrova {
namespace {

using nlohmann::json;
using testing::ScratchFolder;

class RunSidecarTest : public ::testing::Test {
 protected:
  // Installs <name>/<name>.exe under the resource folder.
  void install(const std::string& name, const std::string& body, bool executable = true) {
    // install("Quiet", ...) writes Quiet/Quiet.exe, the layout in which run_sidecar looks for a
    // program.
    resources_.write_script(std::filesystem::path(name) / (name + ".exe"), body, executable);
  }

  // The folder is passed as a Result, so that a failed lookup can be handed over in the same way,
  // as one test below does.
  [[nodiscard]] Result<std::string> run(const json& args) const {
    return run_sidecar(args, Result<std::filesystem::path>(resources_.path()));
  }

  [[nodiscard]] Result<std::string> run_app(const std::string& name) const {
    return run(json{{"appName", name}});
  }

  [[nodiscard]] const std::filesystem::path& resources() const { return resources_.path(); }

 private:
  ScratchFolder resources_;
};

TEST_F(RunSidecarTest, RepliesWithExactlyWhatTheProgramPrinted) {
  // The raw literal leaves the escapes for the shell's printf to expand. The carriage return and
  // both final newlines must survive, so the reply may not be trimmed.
  install("Applications", R"(printf 'first line\r\nsecond line\n\n')");
  const Result<std::string> reply = run_app("Applications");
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_EQ(reply.value(), "first line\r\nsecond line\n\n");
}

TEST_F(RunSidecarTest, InvalidUtf8InTheOutputBecomesReplacementCharacters) {
  // The octal escapes are three cases. \377 cannot occur in UTF-8 and becomes one replacement
  // character (EF BF BD); \303\251 is a valid two-byte character and is kept; \360\237\230 is a
  // four-byte character cut short after three, and it becomes one replacement character, not
  // three.
  install("AppCheckClose", R"(printf 'ok \377 \303\251 \360\237\230')");
  const Result<std::string> reply = run_app("AppCheckClose");
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_EQ(reply.value(), "ok \xEF\xBF\xBD \xC3\xA9 \xEF\xBF\xBD");
}

TEST_F(RunSidecarTest, NonZeroExitRepliesWithStandardErrorAsTheError) {
  // Standard output is dropped on failure, and standard error gets the same UTF-8 repair as a
  // normal reply.
  install("Failing", R"(echo 'progress'; printf 'could not \377 start' >&2; exit 1)");
  const Result<std::string> reply = run_app("Failing");
  ASSERT_FALSE(reply.ok());
  EXPECT_EQ(reply.error(), "could not \xEF\xBF\xBD start");
}

TEST_F(RunSidecarTest, NonZeroExitWithoutStandardErrorRepliesWithAnEmptyError) {
  install("Quiet", "echo 'only on stdout'; exit 1");
  const Result<std::string> reply = run_app("Quiet");
  ASSERT_FALSE(reply.ok());
  // Standard output does not fill in for the missing error text, so callers must expect an error
  // that is empty.
  EXPECT_EQ(reply.error(), "");
}

TEST_F(RunSidecarTest, ProgramEndedBySignalIsAnError) {
  // What was written before the signal is still the error text; the signal itself is not
  // mentioned.
  install("Killed", "printf 'dying' >&2; kill -TERM $$");
  const Result<std::string> reply = run_app("Killed");
  ASSERT_FALSE(reply.ok());
  EXPECT_EQ(reply.error(), "dying");
}

TEST_F(RunSidecarTest, ProgramRunsInItsOwnFolder) {
  install("Applications", "pwd -P");
  const Result<std::string> reply = run_app("Applications");
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_EQ(reply.value(), (resources() / "Applications").string() + "\n");
}

TEST_F(RunSidecarTest, FolderWithoutTheExeIsExecutableNotFoundWithTheQuotedPath) {
  // The folder exists, so the error is about the program file within it.
  std::filesystem::create_directories(resources() / "Applications");
  const Result<std::string> reply = run_app("Applications");
  ASSERT_FALSE(reply.ok());
  EXPECT_EQ(reply.error(), "Executable not found: \"" +
                               (resources() / "Applications/Applications.exe").string() + "\"");
}

TEST_F(RunSidecarTest, NotFoundPathEscapesQuotesAndBackslashes) {
  const std::filesystem::path odd_resources = resources() / R"(odd"dir\name)";
  std::filesystem::create_directories(odd_resources);
  const Result<std::string> reply =
      run_sidecar(json{{"appName", "X"}}, Result<std::filesystem::path>(odd_resources));
  ASSERT_FALSE(reply.ok());
  // The folder odd"dir\name appears as odd\"dir\\name. The part before it is compared unescaped,
  // which holds as long as the temporary path has no quotes or backslashes.
  EXPECT_EQ(reply.error(),
            "Executable not found: \"" + resources().string() + R"(/odd\"dir\\name/X/X.exe")");
}

TEST_F(RunSidecarTest, FileWithoutExecutePermissionFailsToExecute) {
  // The file exists, so the not-found check passes and the error comes from the attempt to start
  // it.
  install("Applications", "echo never", /*executable=*/false);
  const Result<std::string> reply = run_app("Applications");
  ASSERT_FALSE(reply.ok());
  EXPECT_EQ(reply.error(), "Failed to execute: Permission denied");
}

TEST_F(RunSidecarTest, ResourceFolderFailureIsReportedWithItsMessage) {
  const Result<std::string> reply =
      run_sidecar(json{{"appName", "Applications"}},
                  Result<std::filesystem::path>(Error{"no executable path"}));
  ASSERT_FALSE(reply.ok());
  EXPECT_EQ(reply.error(), "Failed to get resource directory: no executable path");
}

// Joins the fixture with a parameter, so that TEST_P can use install and run.
class RunSidecarArgumentTest : public RunSidecarTest, public ::testing::WithParamInterface<json> {};

TEST_P(RunSidecarArgumentTest, MissingOrNonTextAppNameIsAnArgumentError) {
  // With a working program installed, a lookup that was too lenient would succeed with "started"
  // instead of failing for some other reason.
  install("Applications", "echo started");
  const Result<std::string> reply = run(GetParam());
  ASSERT_FALSE(reply.ok());
  EXPECT_EQ(reply.error(), app_name_argument_error_text());
  EXPECT_EQ(reply.error(),
            "invalid args `appName` for command `run_sidecar`: expected a text value");
}

// The cases are no key, a key in the wrong case, then null, a number and an array as the value.
// The last two are not objects at all, and asking them for a key with at() would throw, so the
// type has to be checked first.
INSTANTIATE_TEST_SUITE_P(Arguments, RunSidecarArgumentTest,
                         ::testing::Values(json::object(), json{{"appname", "Applications"}},
                                           json{{"appName", nullptr}}, json{{"appName", 7}},
                                           json{{"appName", json::array({"Applications"})}},
                                           json("Applications"), json()));

// The name is used as a path component; without the check "../outside" would
// run <resources>/../outside.exe, a program outside the resource folder.
TEST_F(RunSidecarTest, AppNameThatLeavesTheResourceFolderIsRefusedBeforeRunning) {
  ScratchFolder elsewhere;
  const std::filesystem::path nested_resources = elsewhere.path() / "resources";
  // The folder "outside" must exist for the path to resolve: resources/../outside/../outside.exe
  // leads to outside.exe in elsewhere. Without it the program would not be found, and the test
  // would not show that the name check is what stops the run.
  std::filesystem::create_directories(nested_resources / "../outside");
  elsewhere.write_script("outside.exe", "echo escaped");
  const Result<std::string> reply =
      run_sidecar(json{{"appName", "../outside"}}, Result<std::filesystem::path>(nested_resources));
  ASSERT_FALSE(reply.ok());
  EXPECT_EQ(reply.error(), kInvalidAppNameText);
}

TEST_F(RunSidecarTest, ConcurrentCallsEachGetTheirOwnOutput) {
  const std::vector<std::string> names{"One", "Two", "Three", "Four"};
  for (const std::string& name : names) {
    // Each program prints its own name 2000 times, so a line that strayed into another call's
    // output would break the comparison.
    install(name, "i=0; while [ $i -lt 2000 ]; do echo " + name + "; i=$((i+1)); done");
  }
  std::vector<std::future<Result<std::string>>> calls;
  calls.reserve(names.size());
  for (const std::string& name : names) {
    // launch::async gives each call its own thread; the default policy could put the work off
    // until get() and run the calls one by one. The name is captured by copy because the loop
    // variable does not outlast its iteration.
    calls.push_back(std::async(std::launch::async, [this, name] { return run_app(name); }));
  }
  for (std::size_t index = 0; index < names.size(); ++index) {
    const Result<std::string> reply = calls[index].get();
    ASSERT_TRUE(reply.ok()) << reply.error();
    std::string expected;
    for (int line = 0; line < 2000; ++line) {
      expected += names[index] + "\n";
    }
    EXPECT_EQ(reply.value(), expected);
  }
}

}  // namespace
}  // namespace kestrova

/*
 * Runs on_setup and focus_login_window against FakeApplication and compares its log with the
 * requests expected for the window "login". A second window, "dialog", is there to show that it is
 * left alone: the log is compared as a whole, so a request to it would make the test fail.
 */
#include "setup.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "fake_platform.hpp"
#include "single_instance_handover.hpp"

namespace kestrova::shell {
namespace {

using testing::FakeApplication;
using Log = std::vector<std::string>;

TEST(OnSetup, WritesTheLineOnceThenHardensLoginInOrder) {
  FakeApplication app;
  app.add("login");
  app.add("dialog");
  std::ostringstream out;
  EXPECT_TRUE(on_setup(app, out).ok());
  EXPECT_EQ(out.str(), "安全模式已启用 (生产模式)\n");
  EXPECT_EQ(app.log, (Log{"login:always_on_top=1", "login:fullscreen=1", "login:focus=1"}));
}

TEST(OnSetup, FailuresAreIgnoredAndEveryRequestIsStillSent) {
  FakeApplication app;
  app.add("login").fail_everything = true;
  std::ostringstream out;
  EXPECT_TRUE(on_setup(app, out).ok());
  // Three entries mean that the refusal of always_on_top did not stop the fullscreen and focus
  // requests.
  EXPECT_EQ(app.log.size(), 3U);
}

TEST(OnSetup, WithoutLoginOnlyTheLineIsWritten) {
  FakeApplication app;
  app.add("dialog");
  std::ostringstream out;
  EXPECT_TRUE(on_setup(app, out).ok());
  EXPECT_EQ(out.str(), "安全模式已启用 (生产模式)\n");
  EXPECT_TRUE(app.log.empty());
}

TEST(FocusLoginWindow, FocusesLoginAndIgnoresWhatWasHandedOver) {
  FakeApplication app;
  app.add("login");
  app.add("dialog");
  focus_login_window(app, {"kestrova", "--whatever", "/etc/passwd"}, "/tmp");
  EXPECT_EQ(app.log, (Log{"login:focus=1"}));
}

TEST(FocusLoginWindow, DoesNothingWhenLoginIsClosed) {
  FakeApplication app;
  app.add("dialog");
  // With no "login" window the lookup gives null, which the function has to accept quietly.
  focus_login_window(app, {}, "");
  EXPECT_TRUE(app.log.empty());
}

}  // namespace
}  // namespace kestrova::shell

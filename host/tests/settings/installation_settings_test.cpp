/*
 * Checks how the settings of an installation are built: defaults come from the environment, and a
 * JSON file beside the program overrides them key by key. A missing file is normal and leaves the
 * defaults, while a file that is present but faulty is an error. Errors name the file and the key,
 * but must not show the password. A further check covers the subset of settings that is passed on
 * to pages.
 */
#include "settings/installation_settings.hpp"

#include <gtest/gtest.h>

#include "fake_path_environment.hpp"
#include "scratch_folder.hpp"

namespace kestrova::settings {
namespace {

using facilities::testing::FakePathEnvironment;
using kestrova::testing::ScratchFolder;

// The starting point for the load tests. HOME is fixed, so the expected drive root does not depend
// on the machine that runs them.
InstallationSettings defaults() {
  const FakePathEnvironment environment(FakePathEnvironment::Variables{{"HOME", "/home/u"}});
  auto settings = default_settings(environment);
  EXPECT_TRUE(settings.ok());
  return settings.value();
}

TEST(DefaultSettings, AreTheDevelopmentValues) {
  const InstallationSettings settings = defaults();
  EXPECT_EQ(settings.judge_password, "");
  EXPECT_EQ(settings.debug_server_address, "");
  EXPECT_EQ(settings.analytics_script_address, "");
  EXPECT_EQ(settings.analytics_site_id, "");
  EXPECT_FALSE(settings.analytics_in_bridge_windows);
  EXPECT_EQ(settings.icon_service_address, "https://api.iconify.design");
  EXPECT_EQ(settings.drive_root, "/home/u/.local/share/com.morvath.app/drives");
  EXPECT_EQ(settings.opener_command, "xdg-open");

  // Without any variables there is no home folder to put the drives under, so the defaults fail as
  // a whole instead of leaving the drive root empty.
  const FakePathEnvironment homeless;
  EXPECT_FALSE(default_settings(homeless).ok());
}

TEST(LoadSettings, MissingFileGivesTheDefaults) {
  ScratchFolder folder;
  // Nothing was written to the scratch folder, so the file does not exist.
  auto settings = load_settings(settings_file_beside(folder.path()), defaults());
  ASSERT_TRUE(settings.ok()) << settings.error();
  EXPECT_EQ(settings.value().drive_root, defaults().drive_root);
  EXPECT_EQ(settings.value().opener_command, "xdg-open");
  EXPECT_EQ(settings_file_beside("/opt/kestrova"), "/opt/kestrova/kestrova.settings.json");
}

TEST(LoadSettings, ReadsEveryKey) {
  ScratchFolder folder;
  // Every value differs from its default, so a key that was skipped would show. The $comment key
  // is accepted, although other unknown keys are refused.
  const auto file = folder.write_file("kestrova.settings.json", R"({
    "$comment": "exam room 3",
    "judgePassword": "s3cret",
    "debugServerAddress": "192.168.1.20:48080",
    "analyticsScriptAddress": "https://stats.example/hm.js",
    "analyticsSiteId": "abc123",
    "analyticsInBridgeWindows": true,
    "iconServiceAddress": "http://icons.local",
    "driveRoot": "/srv/exam/drives/",
    "openerCommand": "/usr/local/bin/open-with-default"
  })",
                                      false);
  auto settings = load_settings(file, defaults());
  ASSERT_TRUE(settings.ok()) << settings.error();
  const InstallationSettings& s = settings.value();
  EXPECT_EQ(s.judge_password, "s3cret");
  EXPECT_EQ(s.debug_server_address, "192.168.1.20:48080");
  EXPECT_EQ(s.analytics_script_address, "https://stats.example/hm.js");
  EXPECT_EQ(s.analytics_site_id, "abc123");
  EXPECT_TRUE(s.analytics_in_bridge_windows);
  EXPECT_EQ(s.icon_service_address, "http://icons.local");
  // The trailing slash is kept as written in the file.
  EXPECT_EQ(s.drive_root, "/srv/exam/drives/");
  EXPECT_EQ(s.opener_command, "/usr/local/bin/open-with-default");

  // The comparison covers the whole object, so a setting added to the page's view by accident
  // fails here. The drive root and the opener command are left out of it, while the judge password
  // is included.
  EXPECT_EQ(page_settings(s), nlohmann::json::parse(R"({
    "judgePassword": "s3cret",
    "debugServerAddress": "192.168.1.20:48080",
    "analyticsScriptAddress": "https://stats.example/hm.js",
    "analyticsSiteId": "abc123",
    "analyticsInBridgeWindows": true,
    "iconServiceAddress": "http://icons.local"})"));
}

// Keys that are absent from the file must keep the values passed in, not fall back to empty ones.
TEST(LoadSettings, PartialFileKeepsTheOtherDefaults) {
  ScratchFolder folder;
  const auto file = folder.write_file("s.json", R"({"judgePassword": "p"})", false);
  auto settings = load_settings(file, defaults());
  ASSERT_TRUE(settings.ok()) << settings.error();
  EXPECT_EQ(settings.value().judge_password, "p");
  EXPECT_EQ(settings.value().opener_command, "xdg-open");
  EXPECT_EQ(settings.value().drive_root, defaults().drive_root);
}

struct BadFile {
  const char* contents;
  const char* error;  // after "installation settings <file>: "
};

// Each case writes its contents to a real file, so reading, parsing and checking the keys are
// tested together.
class BadSettingsFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSettingsFile, IsAnErrorNamingTheFileAndTheKey) {
  ScratchFolder folder;
  const auto file = folder.write_file("kestrova.settings.json", GetParam().contents, false);
  auto settings = load_settings(file, defaults());
  ASSERT_FALSE(settings.ok()) << GetParam().contents;
  const std::string prefix = "installation settings " + file.string() + ": ";
  // Comparing the start separately pins the file name in the message, which differs on each run.
  EXPECT_EQ(settings.error().substr(0, prefix.size()), prefix) << settings.error();
  // The rows give only a part of the message, so it is searched for rather than compared.
  EXPECT_NE(settings.error().find(GetParam().error), std::string::npos) << settings.error();
  // The secret never appears in an error.
  EXPECT_EQ(settings.error().find("hunter2"), std::string::npos) << settings.error();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsFile,
    ::testing::Values(
        BadFile{R"({"judgePassword": "hunter2",)", "is not valid JSON"},
        BadFile{"", "is not valid JSON"}, BadFile{R"(["hunter2"])", "must hold a JSON object"},
        BadFile{R"({"judgePassword": 12})", "the key \"judgePassword\" must be a text"},
        BadFile{R"({"judgePassword": "hunter2", "openerCommand": ["xdg-open"]})",
                "the key \"openerCommand\" must be a text"},
        BadFile{R"({"analyticsInBridgeWindows": "false"})",
                "the key \"analyticsInBridgeWindows\" must be true or false"},
        BadFile{R"({"judgePasword": "hunter2"})", "unknown key \"judgePasword\""},
        BadFile{R"({"driveRoot": "drives"})", "the key \"driveRoot\" must be an absolute folder"},
        BadFile{R"({"openerCommand": ""})", "the key \"openerCommand\" may not be empty"},
        BadFile{"{\"judgePassword\": \"caf\xe9\"}", "not valid UTF-8"},
        BadFile{
            R"({"driveRoot": 1e999})",
            R"(is not valid JSON: number out of range at line 1, column 19, in the value of the key "driveRoot")"},
        BadFile{R"({"judgePassword": "hunter2", "driveRoot": -1e999})",
                R"(number out of range at line 1, column 48, in the value of the key "driveRoot")"},
        BadFile{
            R"({"judgePassword": "hunter2,)",
            R"(is not valid JSON: syntax error at line 1, column 28, in the value of the key "judgePassword")"},
        BadFile{"{\n  \"judgePassword\": \"hunter2\"\n  \"driveRoot\": \"/d\"\n}",
                "is not valid JSON: syntax error at line 3, column 13"}));

// The password of the report that showed the fault, in the file as it was.
TEST(LoadSettings, AnUnterminatedPasswordIsNotPrinted) {
  ScratchFolder folder;
  const auto file = folder.write_file(
      "kestrova.settings.json",
      "{\n  \"judgePassword\": \"Secret9,\n  \"driveRoot\": \"/srv/d\"\n}\n", false);
  auto settings = load_settings(file, defaults());
  ASSERT_FALSE(settings.ok());
  EXPECT_EQ(
      settings.error(),
      "installation settings " + file.string() +
          R"(: is not valid JSON: syntax error at line 2, column 29, in the value of the key "judgePassword")");
  EXPECT_EQ(settings.error().find("Secret9"), std::string::npos);
}

TEST(LoadSettings, UnreadableFileIsAnError) {
  ScratchFolder folder;
  // A folder with the file's name exists but cannot be read as a file, so this is not the
  // missing-file case. It also fails for root, which file permissions would not stop.
  std::filesystem::create_directory(folder.path() / "kestrova.settings.json");
  auto settings = load_settings(folder.path() / "kestrova.settings.json", defaults());
  ASSERT_FALSE(settings.ok());
  // The reason given by the system must reach the message, so that the user can tell this from a
  // fault in the contents.
  EXPECT_NE(settings.error().find("Is a directory"), std::string::npos) << settings.error();
}

}  // namespace
}  // namespace kestrova::settings

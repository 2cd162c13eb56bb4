/*
 * Checks how a suggested download name is turned into a plain file name and who may download to
 * where. The policy is asked twice for a download: first with window label, origin and name, then
 * with the chosen destination path. One test runs it on the compiled capabilities, another on a
 * small set parsed from JSON so that the path scope alone decides.
 */
#include "facilities/downloads/download_policy.hpp"

#include <gtest/gtest.h>

#include <string>

#include "capabilities/compiled_capabilities.hpp"
#include "fixed_folders.hpp"

namespace kestrova::facilities {
namespace {

constexpr std::string_view kAppOrigin = "app://localhost";

TEST(ProposedFileName, KeepsASafeLastSegment) {
  struct Case {
    std::string suggested;
    std::string proposed;
  };
  // Slash and backslash both end a segment, and only the last one is kept; then forbidden
  // characters and the dots and blanks at the ends go. So "../../.bashrc" becomes ".bashrc" and
  // then "bashrc". When nothing is left, the name is "download".
  for (const auto& [suggested, proposed] : {
           Case{"岗位列表.xls", "岗位列表.xls"},
           Case{"../../.bashrc", "bashrc"},
           Case{R"(C:\Windows\system32\evil.dll)", "evil.dll"},
           Case{"a<b>c:d\"e|f?g*h.txt", "abcdefgh.txt"},
           Case{std::string("line\nbreak\x01.txt"), "linebreak.txt"},
           Case{" . report.pdf. . ", "report.pdf"},
           Case{"...", "download"},
           Case{"", "download"},
           Case{"dir/", "download"},
       }) {
    EXPECT_EQ(proposed_file_name(suggested), proposed) << suggested;
  }
}

TEST(ProposedFileName, CutsLongNamesOnACharacterBoundary) {
  std::string long_name;
  for (int i = 0; i < 100; ++i) long_name += "表";  // three bytes each
  // The name has 100 * 3 + 4 = 304 bytes. The cut at 255 leaves 85 whole characters, and the
  // extension is lost with the rest.
  const std::string proposed = proposed_file_name(long_name + ".xls");
  EXPECT_EQ(proposed, long_name.substr(0, 255));
}

TEST(DownloadPolicy, AdmitsTheExamWindowsOfTheAppAndRefusesOthersWithAText) {
  const auto set = capabilities::compiled_capability_set();
  ASSERT_TRUE(set.ok()) << set.error();
  const capabilities::testing::FixedFolders folders;
  const DownloadPolicy policy(set.value(), folders, "/home/u/Downloads");
  for (const char* label : {"login", "dialog", "pictureDialog"}) {
    EXPECT_TRUE(policy.admit(label, kAppOrigin, "a.xls").ok()) << label;
    EXPECT_TRUE(policy.admit_destination(label, kAppOrigin, "/home/u/Downloads/a.xls").ok());
  }
  // The first two pairs have the app's origin but another window; the third has a window admitted
  // above but a foreign origin. Label and origin must both fit.
  for (const auto& [label, origin] :
       {std::pair{"systemSetting", kAppOrigin}, std::pair{"automation-1", kAppOrigin},
        std::pair{"login", std::string_view("https://evil.example")}}) {
    const auto refused = policy.admit(label, origin, "岗位列表.xls");
    ASSERT_FALSE(refused.ok()) << label << " " << origin;
    EXPECT_EQ(refused.error(), "此窗口不允许下载文件“岗位列表.xls”");
    EXPECT_FALSE(policy.admit_destination(label, origin, "/tmp/岗位列表.xls").ok());
  }
}

TEST(DownloadPolicy, WritesOnlyWhereTheDownloadScopeAdmits) {
  const auto set = capabilities::CapabilitySet::parse(
      R"({"upload": ["upload|download"]})",
      R"({"grants": [{"windows": ["login"], "operations": ["upload|download"]}],
          "commandScopes": [{"id": 2, "operations": ["upload|download"],
                             "allow": [{"path": "$DOWNLOAD/**"}]}],
          "globalScopes": {}})");
  ASSERT_TRUE(set.ok()) << set.error();
  const capabilities::testing::FixedFolders folders(
      {{capabilities::ScopeFolder::download, "/home/u/Downloads"}});
  const DownloadPolicy policy(set.value(), folders, "/home/u/Downloads");
  EXPECT_TRUE(policy.admit_destination("login", kAppOrigin, "/home/u/Downloads/a.xls").ok());
  // The text starts with the download folder, yet ".." leads out to /home/u/.profile, so comparing
  // prefixes would wrongly admit it.
  const auto refused =
      policy.admit_destination("login", kAppOrigin, "/home/u/Downloads/../.profile");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "不允许把文件保存到“/home/u/Downloads/../.profile”");
}

TEST(DownloadTexts, NameTheFileAndTheReason) {
  EXPECT_EQ(download_failed_text("岗位列表.xls", "磁盘已满"),
            "文件“岗位列表.xls”下载失败：磁盘已满");
}

}  // namespace
}  // namespace kestrova::facilities

/*
 * Follows a page's file request from its JSON arguments to an admitted local path. Parsing yields
 * the path text and the options, or a message naming the wrong argument. The second stage maps
 * drive paths below a root folder, puts relative paths under the chosen base folder and then asks
 * the scope. The result keeps both the local path and the page's own text, and refusals quote the
 * latter.
 */
#include "facilities/fs/fs_request.hpp"

#include <gtest/gtest.h>

#include "facilities/paths/base_folders.hpp"
#include "fake_path_environment.hpp"

namespace kestrova::facilities {
namespace {

using nlohmann::json;

TEST(ParseFsRequest, ReadsPathAndOptions) {
  // The request also carries `mode`, which does not make parsing fail.
  auto request = parse_fs_request(json::parse(
      R"({"path": "exam", "options": {"baseDir": "AppLocalData", "recursive": true,
          "append": true, "create": false, "mode": 420}})"));
  ASSERT_TRUE(request.ok()) << request.error();
  EXPECT_EQ(request.value().path, "exam");
  EXPECT_EQ(request.value().options.base_dir, BaseDirectory::app_local_data);
  EXPECT_TRUE(request.value().options.recursive);
  EXPECT_TRUE(request.value().options.append);
  EXPECT_FALSE(request.value().options.create);

  // Options given as null mean the defaults: no base folder and every flag off except create,
  // which starts as true.
  auto defaults = parse_fs_request(json::parse(R"({"path": "D:\\x", "options": null})"));
  ASSERT_TRUE(defaults.ok());
  EXPECT_EQ(defaults.value().options.base_dir, std::nullopt);
  EXPECT_FALSE(defaults.value().options.recursive);
  EXPECT_FALSE(defaults.value().options.append);
  EXPECT_TRUE(defaults.value().options.create);
}

TEST(ParseFsRequest, RejectsWrongArguments) {
  struct Case {
    const char* args;
    const char* error;
  };
  // A missing path and one of the wrong type share a message, while a base folder of the wrong
  // type and an unknown name have different ones.
  for (const auto& [args, error] : {
           Case{R"({})", "the argument `path` must be a text"},
           Case{R"({"path": 3})", "the argument `path` must be a text"},
           Case{R"({"path": "x", "options": []})", "the argument `options` must be an object"},
           Case{R"({"path": "x", "options": {"recursive": "yes"}})",
                "the option `recursive` must be true or false"},
           Case{R"({"path": "x", "options": {"baseDir": 14}})",
                "the option `baseDir` must be the name of a base folder"},
           Case{R"({"path": "x", "options": {"baseDir": "Pictures"}})",
                "the option `baseDir` names no base folder: Pictures"},
       }) {
    auto request = parse_fs_request(json::parse(args));
    ASSERT_FALSE(request.ok()) << args;
    EXPECT_EQ(request.error(), error);
  }
}

// Admits two trees, the mapped drives and the app's local data. The environment must stay declared
// before the folders, because members are built in that order and the folders are built from it.
class AdmittedTarget : public ::testing::Test {
 protected:
  AdmittedTarget() {
    scope_.allow_path(capabilities::PathPattern::parse("/srv/drives/**").value());
    scope_.allow_path(capabilities::PathPattern::parse("$APPLOCALDATA/**").value());
  }

  // Runs both stages as a real request would. The arguments must parse, since the value is read
  // right after the check.
  Result<FsTarget> target(const char* args) {
    auto request = parse_fs_request(json::parse(args));
    EXPECT_TRUE(request.ok());
    return admitted_target(request.value(), {environment_, "/srv/drives", folders_}, scope_);
  }

  testing::FakePathEnvironment environment_{
      testing::FakePathEnvironment::Variables{{"HOME", "/home/u"}}};
  BaseFolders folders_{environment_};
  capabilities::Scope scope_;
};

TEST_F(AdmittedTarget, MapsDrivePathsAndKeepsThePageText) {
  // The JSON text doubles each backslash. The drive letter becomes a folder below the root, so
  // D:\KSWJ\2023001 maps to /srv/drives/D/KSWJ/2023001.
  auto mapped = target(R"({"path": "D:\\KSWJ\\2023001"})");
  ASSERT_TRUE(mapped.ok()) << mapped.error();
  EXPECT_EQ(mapped.value().path, "/srv/drives/D/KSWJ/2023001");
  EXPECT_EQ(mapped.value().shown, R"(D:\KSWJ\2023001)");
}

TEST_F(AdmittedTarget, TakesRelativePathsUnderTheBaseFolder) {
  auto mapped = target(R"({"path": "exam\\1", "options": {"baseDir": "AppLocalData"}})");
  ASSERT_TRUE(mapped.ok()) << mapped.error();
  EXPECT_EQ(mapped.value().path, "/home/u/.local/share/com.morvath.app/exam/1");
  // An absolute path ignores the base folder.
  auto absolute = target(R"({"path": "D:\\x", "options": {"baseDir": "AppLocalData"}})");
  ASSERT_TRUE(absolute.ok());
  EXPECT_EQ(absolute.value().path, "/srv/drives/D/x");
}

TEST_F(AdmittedTarget, RefusesWhatTheScopeDoesNotAdmit) {
  struct Case {
    const char* args;
    const char* error;
  };
  // "forbidden path" means the path could be mapped but lies outside the scope; "cannot map path"
  // means there was no local path to check. Four steps up from
  // /home/u/.local/share/com.morvath.app reach /home, so the second case ends in /home/etc. The
  // third starts with an admitted folder but ends in /etc.
  for (const auto& [args, error] : {
           Case{R"({"path": "/etc/passwd"})", "forbidden path: /etc/passwd"},
           Case{R"({"path": "..\\..\\..\\..\\etc", "options": {"baseDir": "AppLocalData"}})",
                R"(forbidden path: ..\..\..\..\etc)"},
           Case{R"({"path": "/srv/drives/../../etc"})", "forbidden path: /srv/drives/../../etc"},
           Case{R"({"path": "D:\\..\\..\\etc"})", R"(cannot map path `D:\..\..\etc`: ".." )"
                                                  "climbs above the root"},
           Case{R"({"path": "exam"})",
                "cannot map path `exam`: a relative path needs a base folder"},
       }) {
    auto mapped = target(args);
    ASSERT_FALSE(mapped.ok()) << args;
    EXPECT_EQ(mapped.error(), error);
  }
}

TEST(AdmittedTargetBase, UnresolvableBaseFolderIsAnErrorForRelativePathsOnly) {
  const testing::FakePathEnvironment homeless;
  const BaseFolders folders(homeless);
  capabilities::Scope scope;
  // The pattern is wide, so a failure below comes from the base folder and not from the scope.
  scope.allow_path(capabilities::PathPattern::parse("**/*").value());
  FsRequest relative{"exam", {BaseDirectory::app_data, false, false, true}};
  auto failed = admitted_target(relative, {homeless, "/srv/drives", folders}, scope);
  ASSERT_FALSE(failed.ok());
  // rfind with position 0 matches only at the start, so this tests a prefix and leaves the reason
  // after it open.
  EXPECT_EQ(failed.error().rfind("cannot resolve the base folder AppData: ", 0), 0U)
      << failed.error();
  // The same unresolvable base folder does no harm here: it must be looked up only when the path
  // is relative.
  FsRequest absolute{"/tmp/x", {BaseDirectory::app_data, false, false, true}};
  EXPECT_TRUE(admitted_target(absolute, {homeless, "/srv/drives", folders}, scope).ok());
}

}  // namespace
}  // namespace kestrova::facilities

/*
 * Checks how named base folders turn into real paths, using a fake environment instead of the
 * process's own variables. A folder name is first looked up as an enum value, then resolved
 * against HOME, the XDG variables or the user-dirs.dirs file. The parser of that file is also
 * tested alone on literal text. The last test goes through BaseFolders, which answers the same
 * lookups for the folder variables of capability scopes.
 */
#include "facilities/paths/base_folders.hpp"

#include <gtest/gtest.h>

#include "facilities/paths/user_dirs.hpp"
#include "fake_path_environment.hpp"
#include "scratch_folder.hpp"

namespace kestrova::facilities {
namespace {

using testing::FakePathEnvironment;
using Variables = FakePathEnvironment::Variables;

// Folds a path or an error into one text, so both outcomes can be compared in a single EXPECT_EQ.
// The "error: " prefix cannot be mistaken for one of the absolute paths expected here.
std::string resolved(BaseDirectory directory, const PathEnvironment& environment) {
  auto folder = resolve_directory(directory, environment);
  return folder.ok() ? folder.value().string() : "error: " + folder.error();
}

TEST(ResolveDirectory, UsesTheHomeFallbacksWithoutXdgVariables) {
  const FakePathEnvironment environment(Variables{{"HOME", "/home/u"}});
  struct Case {
    const char* name;
    const char* folder;
  };
  // AppData and AppLocalData resolve to the same folder, and AppLog lies inside it, so whatever
  // changes that folder moves all three.
  for (const auto& [name, folder] : {
           Case{"AppConfig", "/home/u/.config/com.morvath.app"},
           Case{"AppData", "/home/u/.local/share/com.morvath.app"},
           Case{"AppLocalData", "/home/u/.local/share/com.morvath.app"},
           Case{"AppCache", "/home/u/.cache/com.morvath.app"},
           Case{"AppLog", "/home/u/.local/share/com.morvath.app/logs"},
           Case{"Resource", "/opt/kestrova"},
           Case{"Desktop", "/home/u/Desktop"},
           Case{"Document", "/home/u/Documents"},
           Case{"Download", "/home/u/Downloads"},
           Case{"Home", "/home/u"},
           Case{"Temp", "/tmp"},
       }) {
    const auto directory = base_directory_named(name);
    ASSERT_TRUE(directory.has_value()) << name;
    EXPECT_EQ(base_directory_name(*directory), name);
    EXPECT_EQ(resolved(*directory, environment), folder) << name;
  }
  // The lookup heeds letter case: "AppLocalData" is found above, but the same name with a small
  // first letter is not.
  EXPECT_FALSE(base_directory_named("appLocalData").has_value());
  EXPECT_FALSE(base_directory_named("Picture").has_value());
}

TEST(ResolveDirectory, AbsoluteXdgVariablesWinAndRelativeOnesAreIgnored) {
  // One variable for each way a value can be treated: the absolute ones replace the default, while
  // the relative XDG_CONFIG_HOME and the empty XDG_CACHE_HOME count as unset and fall back to
  // folders under HOME.
  const FakePathEnvironment environment(Variables{{"HOME", "/home/u"},
                                                  {"XDG_DATA_HOME", "/data"},
                                                  {"XDG_CONFIG_HOME", "relative/config"},
                                                  {"XDG_CACHE_HOME", ""},
                                                  {"XDG_DESKTOP_DIR", "/home/u/桌面"},
                                                  {"TMPDIR", "/var/tmp"}});
  EXPECT_EQ(resolved(BaseDirectory::app_local_data, environment), "/data/com.morvath.app");
  EXPECT_EQ(resolved(BaseDirectory::app_config, environment), "/home/u/.config/com.morvath.app");
  EXPECT_EQ(resolved(BaseDirectory::app_cache, environment), "/home/u/.cache/com.morvath.app");
  EXPECT_EQ(resolved(BaseDirectory::desktop, environment), "/home/u/桌面");
  EXPECT_EQ(resolved(BaseDirectory::temp, environment), "/var/tmp");
}

TEST(ResolveDirectory, ReadsLocalisedFoldersFromUserDirsFile) {
  kestrova::testing::ScratchFolder config;
  config.write_file("user-dirs.dirs",
                    "# written by xdg-user-dirs-update\n"
                    "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n"
                    "XDG_DOWNLOAD_DIR=\"/mnt/downloads\"\n",
                    false);
  // XDG_CONFIG_HOME points at the scratch folder, which is how the lookup finds the file written
  // above. The file has no line for documents, so that folder still falls back to the default
  // under HOME.
  const FakePathEnvironment environment(
      Variables{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", config.path().string()}});
  EXPECT_EQ(resolved(BaseDirectory::desktop, environment), "/home/u/桌面");
  EXPECT_EQ(resolved(BaseDirectory::download, environment), "/mnt/downloads");
  EXPECT_EQ(resolved(BaseDirectory::document, environment), "/home/u/Documents");
}

TEST(ResolveDirectory, WithoutHomeTheHomeFoldersAreErrors) {
  const FakePathEnvironment environment;
  EXPECT_EQ(resolved(BaseDirectory::home, environment),
            "error: the home folder is unknown: HOME is not set to an absolute path");
  EXPECT_EQ(resolved(BaseDirectory::app_data, environment).substr(0, 6), "error:");
  // Neither the temporary folder nor the resource folder is derived from HOME, so both still
  // resolve when it is missing.
  EXPECT_EQ(resolved(BaseDirectory::temp, environment), "/tmp");
  EXPECT_EQ(resolved(BaseDirectory::resource, environment), "/opt/kestrova");
}

TEST(UserDirSetting, ParsesTheFileFormat) {
  const std::filesystem::path home = "/home/u";
  // The desktop is set twice to show that the later line wins and that blanks around the name, the
  // equals sign and the value are tolerated. A line starting with # is skipped, a bare $HOME gives
  // the home folder itself, and an unquoted relative value gives nothing.
  const std::string_view contents =
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "  XDG_DESKTOP_DIR = \"$HOME/Schreibtisch\"  \n"
      "#XDG_DOCUMENTS_DIR=\"/commented\"\n"
      "XDG_MUSIC_DIR=\"$HOME\"\n"
      "XDG_VIDEOS_DIR=relative\n";
  EXPECT_EQ(user_dir_setting(contents, "XDG_DESKTOP_DIR", home), "/home/u/Schreibtisch");
  EXPECT_EQ(user_dir_setting(contents, "XDG_DOCUMENTS_DIR", home), std::nullopt);
  EXPECT_EQ(user_dir_setting(contents, "XDG_MUSIC_DIR", home), "/home/u");
  EXPECT_EQ(user_dir_setting(contents, "XDG_VIDEOS_DIR", home), std::nullopt);
}

TEST(BaseFolders, ResolvesScopeVariables) {
  const FakePathEnvironment environment(Variables{{"HOME", "/home/u"}});
  const BaseFolders folders(environment);
  using capabilities::ScopeFolder;
  EXPECT_EQ(folders.resolve(ScopeFolder::app_data), "/home/u/.local/share/com.morvath.app");
  EXPECT_EQ(folders.resolve(ScopeFolder::log), "/home/u/.local/share/com.morvath.app/logs");
  EXPECT_EQ(folders.resolve(ScopeFolder::resource), "/opt/kestrova");
  EXPECT_EQ(folders.resolve(ScopeFolder::download), "/home/u/Downloads");

  // No variables at all: an unresolvable folder comes back as nullopt here, not as the error text
  // that resolve_directory gives.
  const FakePathEnvironment homeless;
  EXPECT_EQ(BaseFolders(homeless).resolve(ScopeFolder::app_config), std::nullopt);
}

}  // namespace
}  // namespace kestrova::facilities

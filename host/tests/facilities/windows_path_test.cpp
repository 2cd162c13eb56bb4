/*
 * Checks how path texts in Windows or POSIX spelling map to folders on this machine. Drive paths
 * go under a drive root, relative paths under a base folder, and absolute POSIX paths stay where
 * they are. One table feeds a parameterised test that covers both results and refusals. The
 * separate tests change the roots or the raw bytes, which the table cannot express.
 */
#include "facilities/windows_path.hpp"

#include <gtest/gtest.h>

namespace kestrova::facilities {
namespace {

const std::filesystem::path kDriveRoot = "/srv/drives";
const std::filesystem::path kBase = "/home/u/.local/share/com.morvath.app";

struct MappingCase {
  const char* text;
  const char* mapped;  // nullptr: an error is expected
};

class WindowsPathMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowsPathMapping, MapsToThisMachine) {
  const auto& [text, mapped] = GetParam();
  const auto result = map_windows_path(text, kDriveRoot, kBase);
  if (mapped == nullptr) {
    // The streamed text is evaluated only when the assertion fails, so value() is read only if a
    // result exists.
    ASSERT_FALSE(result.ok()) << text << " -> " << result.value();
    // The error must quote the path exactly as it was given, not in a normalised form.
    EXPECT_NE(result.error().find(std::string("`") + text + "`"), std::string::npos)
        << result.error();
  } else {
    ASSERT_TRUE(result.ok()) << text << ": " << result.error();
    EXPECT_EQ(result.value(), std::filesystem::path(mapped)) << text;
  }
}

// Each drive is a folder under the root, so D:\KSWJ\..\..\E\x would reach drive E if climbing were
// allowed. It is an error instead, unlike /../../etc, which stops at the POSIX root.
INSTANTIATE_TEST_SUITE_P(
    Paths, WindowsPathMapping,
    ::testing::Values(
        // Drive paths, any separator, any letter case.
        MappingCase{R"(D:\KSWJ\2023001\123456\编程题\1)",
                    "/srv/drives/D/KSWJ/2023001/123456/编程题/1"},
        MappingCase{"D:/KSWJ/a", "/srv/drives/D/KSWJ/a"},
        MappingCase{R"(d:\kswj)", "/srv/drives/D/kswj"}, MappingCase{"D:", "/srv/drives/D"},
        MappingCase{R"(D:\)", "/srv/drives/D"}, MappingCase{R"(D:a\b)", "/srv/drives/D/a/b"},
        MappingCase{R"(D:\KSWJ\\x\)", "/srv/drives/D/KSWJ/x"},
        MappingCase{R"(D:\KSWJ/mixed\seps/x)", "/srv/drives/D/KSWJ/mixed/seps/x"},
        // ".." inside a drive stays inside it; climbing above its root is an error.
        MappingCase{R"(D:\KSWJ\a\..\b\.\c)", "/srv/drives/D/KSWJ/b/c"},
        MappingCase{R"(D:\KSWJ\..)", "/srv/drives/D"}, MappingCase{R"(D:\..)", nullptr},
        MappingCase{R"(D:\KSWJ\..\..\E\x)", nullptr}, MappingCase{R"(D:..\x)", nullptr},
        // POSIX paths: "\" separates too; ".." stops at "/".
        MappingCase{R"(/home/u\x)", "/home/u/x"}, MappingCase{"/home/u/../v/./w", "/home/v/w"},
        MappingCase{"/../../etc", "/etc"}, MappingCase{R"(\tmp\x)", "/tmp/x"},
        // Relative paths go under the base folder.
        MappingCase{R"(exam\1)", "/home/u/.local/share/com.morvath.app/exam/1"},
        MappingCase{"a/../b", "/home/u/.local/share/com.morvath.app/b"},
        MappingCase{"../x", "/home/u/.local/share/x"},
        // No local meaning: network paths in every spelling Windows accepts, and empty text.
        MappingCase{R"(\\server\share\x)", nullptr}, MappingCase{"//server/share/x", nullptr},
        MappingCase{R"(\/server/share/x)", nullptr}, MappingCase{R"(/\server\share\x)", nullptr},
        MappingCase{R"(\\?\C:\x)", nullptr}, MappingCase{"", nullptr}));

// The empty third argument stands for having no base folder.
TEST(WindowsPathMapping, RelativePathWithoutBaseIsAnError) {
  const auto result = map_windows_path(R"(exam\1)", kDriveRoot, {});
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), R"(cannot map path `exam\1`: a relative path needs a base folder)");
}

TEST(WindowsPathMapping, NulCharacterIsRejected) {
  // The explicit length of 18 keeps the bytes after the NUL: 6 for /tmp/a, 1 for the NUL and 11
  // for /etc/passwd. Without it the text would end at /tmp/a.
  const std::string text("/tmp/a\0/etc/passwd", 18);
  EXPECT_FALSE(map_windows_path(text, kDriveRoot, kBase).ok());
}

TEST(WindowsPathMapping, DriveRootMustBeAbsolute) {
  EXPECT_FALSE(map_windows_path(R"(D:\x)", "drives", kBase).ok());
}

}  // namespace
}  // namespace kestrova::facilities

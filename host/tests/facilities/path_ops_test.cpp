/*
 * Checks the text-only path functions against tables of inputs and exact expected texts. How a
 * path begins decides its form: a drive letter or two leading separators give the Windows form,
 * anything else the POSIX form. join_paths returns its result in the same normal form, so both
 * tables share these rules.
 */
#include "facilities/paths/path_ops.hpp"

#include <gtest/gtest.h>

namespace kestrova::facilities {
namespace {

// Climbing stops at a root, so D:\..\.. gives D:\, while a relative path keeps the surplus step:
// a/../../b gives ../b.
TEST(NormalizePath, KeepsDrivePathsInWindowsFormAndOthersInPosixForm) {
  struct Case {
    const char* text;
    const char* normal;
  };
  for (const auto& [text, normal] : {
           Case{R"(D:/KSWJ//a\..\b)", R"(D:\KSWJ\b)"},
           Case{R"(d:\KSWJ\)", R"(D:\KSWJ)"},
           Case{"D:", R"(D:\)"},
           Case{R"(D:\..\..)", R"(D:\)"},
           Case{R"(/home/u\a/./b/)", "/home/u/a/b"},
           Case{"/..", "/"},
           Case{"a/../../b", "../b"},
           Case{"./", "."},
           Case{"", "."},
           Case{R"(\\server\share/x)", R"(\\server\share\x)"},
           Case{"//server/share/x", R"(\\server\share\x)"},
           Case{R"(/\server\share)", R"(\\server\share)"},
       }) {
    EXPECT_EQ(normalize_path(text), normal) << text;
  }
}

// A rooted part discards what came before it, but \x keeps the drive: D:\KSWJ and \x give D:\x.
// Empty parts add nothing.
TEST(JoinPaths, JoinsAndNormalises) {
  struct Case {
    std::vector<std::string> parts;
    const char* joined;
  };
  for (const auto& [parts, joined] : {
           Case{{R"(D:\KSWJ)", "x"}, R"(D:\KSWJ\x)"},
           Case{{R"(D:\KSWJ\)", "2023001", "123456"}, R"(D:\KSWJ\2023001\123456)"},
           Case{{R"(D:\KSWJ)", "a/b", "..", "c"}, R"(D:\KSWJ\a\c)"},
           Case{{R"(D:\KSWJ)", R"(\x)"}, R"(D:\x)"},
           Case{{"/home/u", R"(E:\x)"}, R"(E:\x)"},
           Case{{"/home/u", R"(a\b)"}, "/home/u/a/b"},
           Case{{"/home/u", "/etc", "x"}, "/etc/x"},
           Case{{"a", "", "b"}, "a/b"},
           Case{{}, "."},
       }) {
    EXPECT_EQ(join_paths(parts), joined);
  }
}

}  // namespace
}  // namespace kestrova::facilities

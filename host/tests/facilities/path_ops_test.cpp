#include "facilities/paths/path_ops.hpp"

#include <gtest/gtest.h>

namespace kestrova::facilities {
namespace {

TEST(NormalizePath, KeepsDrivePathsInWindowsFormAndOthersInPosixForm) {
  struct Case {
    const char* text;
    const char* normal;
  };
  for (const auto& [text, normal] : {
           Case{"D:/KSWJ//a\\..\\b", "D:\\KSWJ\\b"},
           Case{"d:\\KSWJ\\", "D:\\KSWJ"},
           Case{"D:", "D:\\"},
           Case{"D:\\..\\..", "D:\\"},
           Case{"/home/u\\a/./b/", "/home/u/a/b"},
           Case{"/..", "/"},
           Case{"a/../../b", "../b"},
           Case{"./", "."},
           Case{"", "."},
           Case{"\\\\server\\share/x", "\\\\server\\share\\x"},
       }) {
    EXPECT_EQ(normalize_path(text), normal) << text;
  }
}

TEST(JoinPaths, JoinsAndNormalises) {
  struct Case {
    std::vector<std::string> parts;
    const char* joined;
  };
  for (const auto& [parts, joined] : {
           Case{{"D:\\KSWJ", "x"}, "D:\\KSWJ\\x"},
           Case{{"D:\\KSWJ\\", "2023001", "123456"}, "D:\\KSWJ\\2023001\\123456"},
           Case{{"D:\\KSWJ", "a/b", "..", "c"}, "D:\\KSWJ\\a\\c"},
           Case{{"D:\\KSWJ", "\\x"}, "D:\\x"},
           Case{{"/home/u", "E:\\x"}, "E:\\x"},
           Case{{"/home/u", "a\\b"}, "/home/u/a/b"},
           Case{{"/home/u", "/etc", "x"}, "/etc/x"},
           Case{{"a", "", "b"}, "a/b"},
           Case{{}, "."},
       }) {
    EXPECT_EQ(join_paths(parts), joined);
  }
}

}  // namespace
}  // namespace kestrova::facilities

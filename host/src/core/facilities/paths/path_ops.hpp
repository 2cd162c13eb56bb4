#pragma once
// Text operations of the path facility. Both "\" and "/" are accepted as
// separators. The front end builds Windows paths by concatenating text with
// "\", so a drive path keeps its Windows form:
//   normalize("D:/KSWJ//a\\..\\b")  -> "D:\KSWJ\b"
//   join({"D:\\KSWJ", "x"})         -> "D:\KSWJ\x"
//   join({"D:\\KSWJ", "\\x"})       -> "D:\x"   (rooted on the same drive)
// Any other path is written with "/":
//   normalize("/home/u\\a/./b/")    -> "/home/u/a/b"
//   join({"a", "..", "b"})          -> "b";   normalize("") -> "."
// A later absolute part replaces what came before. ".." stops at a root.
// Network paths ("\\server\share") keep their Windows form.

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::facilities {

std::string normalize_path(std::string_view text);

std::string join_paths(const std::vector<std::string>& parts);

}  // namespace kestrova::facilities

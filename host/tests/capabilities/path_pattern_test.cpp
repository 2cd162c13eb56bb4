/*
 * Checks how a glob pattern is parsed and then matched against an absolute path.
 * absolute_path_names() first turns the path into a normalised list of names, and matches()
 * compares the pattern with that list, asking a ScopeFolders object for the folder behind a
 * variable. The answer is an optional bool, empty when that folder cannot be resolved, so a caller
 * must tell "undecided" from "no match".
 */
#include "capabilities/path_pattern.hpp"

#include <gtest/gtest.h>

#include "fixed_folders.hpp"

namespace kestrova::capabilities {
namespace {

using testing::FixedFolders;

struct MatchCase {
  const char* pattern;
  const char* path;
  bool matches;
};

class PathPatternMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PathPatternMatch, MatchesAbsolutePaths) {
  const auto& [pattern_text, path, expected] = GetParam();
  // The star in /opt/a*b is needed by the last two rows of the table: were the folder read as a
  // glob, /opt/aZZb/x would match as well.
  const FixedFolders folders(
      {{ScopeFolder::app_data, "/data/app"}, {ScopeFolder::resource, "/opt/a*b"}});
  auto pattern = PathPattern::parse(pattern_text);
  ASSERT_TRUE(pattern.ok()) << pattern.error();
  const auto names = absolute_path_names(path);
  ASSERT_TRUE(names.has_value());
  // Compared as an optional, so an undecided answer fails the row even where false is expected.
  EXPECT_EQ(pattern.value().matches(*names, folders), std::optional<bool>(expected))
      << pattern_text << " against " << path;
}

INSTANTIATE_TEST_SUITE_P(
    Globs, PathPatternMatch,
    ::testing::Values(
        // "**/*": every path with at least one name.
        MatchCase{"**/*", "/a", true}, MatchCase{"**/*", "/a/b/c.txt", true},
        MatchCase{"**/*", "/", false}, MatchCase{"**/*", "/home/u/.hidden", true},
        MatchCase{"**", "/", true},
        // "*" stays within one name.
        MatchCase{"/home/*", "/home/u", true}, MatchCase{"/home/*", "/home/u/x", false},
        MatchCase{"/home/*", "/home", false}, MatchCase{"/home/*.txt", "/home/a.txt", true},
        MatchCase{"/home/*.txt", "/home/.txt", true},
        MatchCase{"/home/*.txt", "/home/a.txt/b", false}, MatchCase{"/a/b*c*d", "/a/bxxcyyd", true},
        MatchCase{"/a/b*c*d", "/a/bcd", true}, MatchCase{"/a/b*c*d", "/a/bxd", false},
        // "**" spans any number of folders, none included.
        MatchCase{"/home/**", "/home", true}, MatchCase{"/home/**", "/home/u/x/y", true},
        MatchCase{"/home/**", "/homes/u", false}, MatchCase{"/a/**/b", "/a/b", true},
        MatchCase{"/a/**/b", "/a/x/y/b", true}, MatchCase{"/a/**/b", "/a/x/b/c", false},
        MatchCase{"/a/**/b/**/c", "/a/b/x/b/y/c", true},
        // Paths are normalised before matching: ".." cannot slip out.
        MatchCase{"/home/**", "/home/u/../../etc/passwd", false},
        MatchCase{"/home/*", "/home/./u", true},
        // Folder variables: the folder itself, its children, everything below.
        MatchCase{"$APPDATA", "/data/app", true}, MatchCase{"$APPDATA", "/data/app/x", false},
        MatchCase{"$APPDATA/*", "/data/app/x", true},
        MatchCase{"$APPDATA/*", "/data/app/x/y", false},
        MatchCase{"$APPDATA/**", "/data/app/x/y", true},
        MatchCase{"$APPDATA/**", "/data/other", false},
        // A resolved folder is literal text, never a pattern.
        MatchCase{"$RESOURCE/x", "/opt/a*b/x", true},
        MatchCase{"$RESOURCE/x", "/opt/aZZb/x", false}));

// A plain false would be wrong for a deny pattern: it would read as "not denied" and let the path
// through. The empty answer lets the scope refuse in that case too.
TEST(PathPattern, UnresolvableFolderMatchesNothingDecided) {
  const FixedFolders no_folders;
  auto pattern = PathPattern::parse("$APPCONFIG/**");
  ASSERT_TRUE(pattern.ok());
  EXPECT_EQ(pattern.value().matches({"x"}, no_folders), std::nullopt);
}

// Covers patterns without a leading slash, an unknown variable, a known variable in lower case,
// and dot segments, which a normalised path could not contain.
TEST(PathPattern, RejectsPatternsOfUnknownShape) {
  for (const char* text : {"relative/x", "*.txt", "$NOPE/x", "$appdata/x", "/a/../b", "/a/./b"}) {
    auto pattern = PathPattern::parse(text);
    EXPECT_FALSE(pattern.ok()) << text;
    if (!pattern.ok()) {
      // The message must quote the pattern, so that the entry can be found in a longer capability
      // file.
      EXPECT_NE(pattern.error().find(text), std::string::npos) << pattern.error();
    }
  }
}

TEST(PathPattern, RelativePathsHaveNoNames) {
  EXPECT_EQ(absolute_path_names("a/b"), std::nullopt);
  // The first ".." removes a, the second finds nothing left to remove and stays at the root, and
  // the trailing slash adds no empty name, so only b remains.
  EXPECT_EQ(absolute_path_names("/a/../../b/"), std::optional<std::vector<std::string>>({"b"}));
}

}  // namespace
}  // namespace kestrova::capabilities

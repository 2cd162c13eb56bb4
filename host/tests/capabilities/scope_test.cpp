/*
 * Checks the rules by which a Scope admits an address or a path. A scope is first filled through
 * allow_address(), allow_path(), deny_path() and merge(), and then asked through admits_address()
 * or admits_path(), whose result carries an error text on refusal. What no rule allows is refused,
 * a matching deny overrides an allow, and a folder that cannot be resolved leads to refusal on
 * either side.
 */
#include "capabilities/scope.hpp"

#include <gtest/gtest.h>

#include "fixed_folders.hpp"

namespace kestrova::capabilities {
namespace {

using testing::FixedFolders;

// Takes only texts that are meant to be valid; one that does not parse is a mistake in the test
// that passed it.
PathPattern pattern(const char* text) {
  auto parsed = PathPattern::parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return std::move(parsed).value();
}

Scope opener_scope() {
  Scope scope;
  // The web patterns include both slashes, which is why "http:/example.org" is refused below,
  // while mailto and tel take any text after the colon.
  for (const char* address : {"mailto:*", "tel:*", "http://*", "https://*"}) {
    scope.allow_address(address);
  }
  return scope;
}

struct AddressCase {
  const char* address;
  bool admitted;
};

class OpenerAddresses : public ::testing::TestWithParam<AddressCase> {};

// The address is compared as it stands, with no trimming or lower-casing, so a leading space or
// one capital letter in the scheme is enough to refuse it.
TEST_P(OpenerAddresses, OnlyTheFourSchemesInTheirExactCase) {
  const auto& [address, admitted] = GetParam();
  const auto result = opener_scope().admits_address(address);
  EXPECT_EQ(result.ok(), admitted) << address;
  if (!result.ok()) {
    EXPECT_EQ(result.error(), forbidden_address_text(address));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenerAddresses,
    ::testing::Values(
        AddressCase{"https://example.org/a?b=c", true}, AddressCase{"http://10.0.0.1:8080/", true},
        AddressCase{"mailto:teacher@example.org", true}, AddressCase{"tel:+86-10-1234", true},
        AddressCase{"HTTPS://example.org", false}, AddressCase{"Https://example.org", false},
        AddressCase{"ftp://example.org/f", false}, AddressCase{"file:///etc/passwd", false},
        AddressCase{"javascript:alert(1)", false}, AddressCase{" https://example.org", false},
        AddressCase{"http:/example.org", false}, AddressCase{"", false}));

// In "a-b-b-c" either star can take the extra b, and one way to fit is enough. The pattern must
// cover the whole text: the last dash of "a-b-c-" and the d of "abcd" are left over, so both fail.
TEST(AddressMatches, StarMatchesAnyTextIncludingNone) {
  EXPECT_TRUE(address_matches("a*b*c", "abc"));
  EXPECT_TRUE(address_matches("a*b*c", "a-b-b-c"));
  EXPECT_FALSE(address_matches("a*b*c", "a-b-c-"));
  EXPECT_TRUE(address_matches("*", ""));
  EXPECT_FALSE(address_matches("abc", "abcd"));
}

// Rules see the normalised path: /secret/../ok becomes /ok and passes, while /home/../secret/x
// becomes /secret/x and is denied. /secret itself is denied because "**" also matches no names at
// all. A relative path is refused even under the widest allow pattern.
TEST(ScopePaths, AllowAndDenyAfterNormalisation) {
  Scope scope;
  scope.allow_path(pattern("**/*"));
  scope.deny_path(pattern("/secret/**"));
  const FixedFolders folders;
  struct Case {
    const char* path;
    bool admitted;
  };
  for (const auto& [path, admitted] :
       {Case{"/home/u/a.txt", true}, Case{"/secret", false}, Case{"/secret/x", false},
        Case{"/secret/../ok", true}, Case{"/home/../secret/x", false}, Case{"relative/x", false}}) {
    const auto result = scope.admits_path(path, path, folders);
    EXPECT_EQ(result.ok(), admitted) << path;
  }
}

TEST(ScopePaths, NarrowScopeCannotBeLeftWithDots) {
  Scope scope;
  scope.allow_path(pattern("$APPDATA/**"));
  const FixedFolders folders({{ScopeFolder::app_data, "/data/app"}});
  EXPECT_TRUE(scope.admits_path("/data/app/x/y", "x", folders).ok());
  // The path that is judged and the text that is reported are separate arguments. The first
  // normalises to /etc/passwd, outside /data/app, while the error quotes only the second, the
  // caller's own wording.
  const auto escaped = scope.admits_path("/data/app/../../etc/passwd", R"(D:\..\etc)", folders);
  ASSERT_FALSE(escaped.ok());
  EXPECT_EQ(escaped.error(), R"(forbidden path: D:\..\etc)");
}

TEST(ScopePaths, UnresolvableFoldersFailClosed) {
  const FixedFolders no_folders;
  Scope allow_only;
  allow_only.allow_path(pattern("$APPDATA/**"));
  EXPECT_FALSE(allow_only.admits_path("/data/app/x", "x", no_folders).ok());

  Scope with_deny;
  with_deny.allow_path(pattern("**/*"));
  with_deny.deny_path(pattern("$APPDATA/**"));
  EXPECT_FALSE(with_deny.admits_path("/anywhere/x", "x", no_folders).ok());
}

TEST(Scope, EmptyScopeAdmitsNothing) {
  const Scope empty;
  EXPECT_TRUE(empty.admits_nothing());
  EXPECT_FALSE(empty.admits_path("/a", "/a", FixedFolders()).ok());
  EXPECT_FALSE(empty.admits_address("https://x").ok());
  // A scope that holds only address rules does not count as empty.
  EXPECT_FALSE(opener_scope().admits_nothing());
}

// Merging adds path rules to a scope that had only addresses, and the addresses stay admitted. /b
// checks that the result is no wider than its two parts.
TEST(Scope, MergeIsAUnion) {
  Scope paths;
  paths.allow_path(pattern("/a/**"));
  Scope merged = opener_scope();
  merged.merge(paths);
  const FixedFolders folders;
  EXPECT_TRUE(merged.admits_path("/a/b", "/a/b", folders).ok());
  EXPECT_FALSE(merged.admits_path("/b", "/b", folders).ok());
  EXPECT_TRUE(merged.admits_address("https://x").ok());
}

}  // namespace
}  // namespace kestrova::capabilities

/*
 * Feeds two small JSON texts, an operation table and a capability file, to CapabilitySet::parse
 * and checks what the parsed set answers for an operation, a window label and an origin. The
 * checks cover the verdict with its error text, the path scope carried by an admitted call, and
 * the messages for broken input. The verdict and scope tests share one pair of constants, so their
 * expected values must change together with those constants. The broken-input tests call parse
 * themselves and look only for a part of the message.
 */
#include "capabilities/capability_set.hpp"

#include <gtest/gtest.h>

#include "fixed_folders.hpp"

namespace kestrova::capabilities {
namespace {

// Origins are compared as exact text: the same address with a port is refused below.
constexpr std::string_view kOrigin = "app://localhost";

// Each identifier repeats its facility before the bar. The $comment key holds a text and not a
// list, so parsing has to pass over it for fixture_set() to succeed.
constexpr std::string_view kOperations = R"({
  "$comment": "fixture",
  "fs": ["fs|mkdir", "fs|remove"],
  "shell": ["shell|execute", "shell|kill"],
  "window": ["window|close", "window|set_focus"]
})";

// window|set_focus is in the table but in no grant, which gives a refusal for a known operation.
// Scope 6 covers shell|execute with an empty allow list, so that operation is granted yet refused,
// while shell|kill has no command scope and is admitted. The global deny lies inside the folder
// that scope 1 allows, so a deny can be seen to win over an allow.
constexpr std::string_view kCapabilities = R"({
  "grants": [
    {"windows": ["login", "dialog"],
     "operations": ["fs|mkdir", "fs|remove", "shell|execute", "shell|kill", "window|close"]}
  ],
  "commandScopes": [
    {"id": 1, "operations": ["fs|mkdir"], "allow": [{"path": "/work/**"}]},
    {"id": 6, "operations": ["shell|execute"], "allow": []}
  ],
  "globalScopes": {
    "fs": {"allow": [{"path": "/shared/**"}], "deny": [{"path": "/work/locked/**"}]}
  }
})";

// Parses the constants anew on each call, so a test can move from its set without touching another
// test.
CapabilitySet fixture_set() {
  auto set = CapabilitySet::parse(kOperations, kCapabilities);
  EXPECT_TRUE(set.ok()) << (set.ok() ? "" : set.error());
  return std::move(set).value();
}

// The refused fs|mkdir rows each differ from the admitted "login" row in one thing: the label, its
// letter case, the origin, its port, or an origin left empty. This way a failing row points at the
// part of the check that changed.
TEST(CapabilitySet, AnswersUnknownRefusedAndAdmittedWithTheirTexts) {
  const CapabilitySet set = fixture_set();
  struct Case {
    const char* operation;
    const char* label;
    std::string_view origin;
    Admission::Verdict verdict;
    // Compared in full; an admitted call must have an empty text.
    const char* text;
  };
  using V = Admission::Verdict;
  for (const auto& c : {
           Case{"fs|format", "login", kOrigin, V::unknown, "Command fs|format not found"},
           Case{"run_sidecar", "login", kOrigin, V::unknown, "Command run_sidecar not found"},
           Case{"fs|mkdir", "login", kOrigin, V::admitted, ""},
           Case{"fs|mkdir", "dialog", kOrigin, V::admitted, ""},
           Case{"fs|mkdir", "systemSetting", kOrigin, V::refused,
                "Command fs|mkdir not allowed by ACL"},
           Case{"fs|mkdir", "Login", kOrigin, V::refused, "Command fs|mkdir not allowed by ACL"},
           Case{"fs|mkdir", "login", "https://evil.example", V::refused,
                "Command fs|mkdir not allowed by ACL"},
           Case{"fs|mkdir", "login", "app://localhost:8080", V::refused,
                "Command fs|mkdir not allowed by ACL"},
           Case{"fs|mkdir", "login", "", V::refused, "Command fs|mkdir not allowed by ACL"},
           Case{"window|set_focus", "login", kOrigin, V::refused,
                "Command window|set_focus not allowed by ACL"},
           // An empty command scope admits no argument, so the call is refused.
           Case{"shell|execute", "login", kOrigin, V::refused,
                "Command shell|execute not allowed by ACL"},
           Case{"shell|kill", "login", kOrigin, V::admitted, ""},
       }) {
    const Admission admission = set.check(c.operation, c.label, c.origin);
    // The label and origin are printed too, because many rows share fs|mkdir and the operation
    // alone would not tell them apart.
    EXPECT_EQ(admission.verdict(), c.verdict) << c.operation << " " << c.label << " " << c.origin;
    EXPECT_EQ(admission.error_text(), c.text) << c.operation;
  }
}

TEST(CapabilitySet, AdmittedScopeIsCommandScopeUnionGlobalScope) {
  const CapabilitySet set = fixture_set();
  const testing::FixedFolders folders;
  const Admission mkdir = set.check("fs|mkdir", "login", kOrigin);
  // scope() is read only once the call is known to be admitted, so a refusal ends the test here.
  ASSERT_TRUE(mkdir.admitted());
  EXPECT_TRUE(mkdir.scope().admits_path("/work/a", "/work/a", folders).ok());
  EXPECT_TRUE(mkdir.scope().admits_path("/shared/a", "/shared/a", folders).ok());
  EXPECT_FALSE(mkdir.scope().admits_path("/work/locked/a", "/work/locked/a", folders).ok());
  EXPECT_FALSE(mkdir.scope().admits_path("/etc/a", "/etc/a", folders).ok());

  // remove has no command scope: only the global scope applies.
  const Admission remove = set.check("fs|remove", "login", kOrigin);
  ASSERT_TRUE(remove.admitted());
  EXPECT_FALSE(remove.scope().admits_path("/work/a", "/work/a", folders).ok());
  EXPECT_TRUE(remove.scope().admits_path("/shared/a", "/shared/a", folders).ok());
}

// An admission taken before the move must still answer from its scope afterwards, so that scope
// must not depend on where the CapabilitySet object itself lives. The new set must answer as the
// old one did; the moved-from set is not asked again.
TEST(CapabilitySet, MovingKeepsEarlierScopesValid) {
  CapabilitySet set = fixture_set();
  const Admission admission = set.check("fs|mkdir", "login", kOrigin);
  const CapabilitySet moved = std::move(set);
  EXPECT_TRUE(admission.scope().admits_path("/work/a", "/work/a", testing::FixedFolders()).ok());
  EXPECT_TRUE(moved.check("fs|mkdir", "login", kOrigin).admitted());
}

// expected_text is only a part of the error, so a row can fix the file name, the place or the
// offending key and leave the rest of the wording free.
struct BrokenCase {
  const char* operations;
  const char* capabilities;
  const char* expected_text;
};

class BrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFiles, AreRejectedWithAClearText) {
  const auto& [operations, capabilities, expected_text] = GetParam();
  auto set = CapabilitySet::parse(operations, capabilities);
  // Ends the test when parsing succeeds, because error() has a meaning only for a failed parse.
  ASSERT_FALSE(set.ok());
  EXPECT_NE(set.error().find(expected_text), std::string::npos) << set.error();
}

// Paired with the broken capability texts, so the error has to come from those. The last row
// relies on "tray" not being a facility here.
constexpr const char* kGoodOps = R"({"fs": ["fs|mkdir"], "opener": ["opener|open_url"]})";
// Has all three top-level keys with nothing in them; paired with the broken operation tables.
constexpr const char* kNoGrants = R"({"grants": [], "commandScopes": [], "globalScopes": {}})";

// The first four rows break the operation table, the others the capability text. Columns count
// from 1: in the first row the bracket after the trailing comma is character 20, and a lone "{"
// ends at column 2, one past its only character. 1e999 is well-formed but too large for a double,
// so it is reported as out of range, at column 45, its last digit. Grants are named by position,
// starting at 1, and command scopes by their id.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFiles,
    ::testing::Values(
        BrokenCase{
            R"({"fs": ["fs|mkdir",]})", kNoGrants,
            R"(operations.json: is not valid JSON: syntax error at line 1, column 20, in the value of the key "fs")"},
        BrokenCase{R"({"fs": ["window|close"]})", kNoGrants, "\"window|close\" is not of the form"},
        BrokenCase{R"({"fs": ["fs|Make-Dir"]})", kNoGrants, "is not of the form"},
        BrokenCase{R"({"fs": ["fs|mkdir", "fs|mkdir"]})", kNoGrants, "listed twice"},
        BrokenCase{kGoodOps, "{",
                   "capabilities.json: is not valid JSON: syntax error at line 1, column 2"},
        BrokenCase{
            kGoodOps,
            R"({"grants": [], "commandScopes": [{"id": 1e999, "operations": []}],
                       "globalScopes": {}})",
            R"(capabilities.json: is not valid JSON: number out of range at line 1, column 45, in the value of the key "id")"},
        BrokenCase{kGoodOps, R"({"grants": [], "commandScopes": []})",
                   "\"globalScopes\" is missing"},
        BrokenCase{kGoodOps,
                   R"({"grants": [], "commandScopes": [], "globalScopes": {}, "extra": 1})",
                   "unknown key \"extra\""},
        BrokenCase{kGoodOps,
                   R"({"grants": [{"windows": ["login"], "operations": ["fs|mkdri"]}],
                       "commandScopes": [], "globalScopes": {}})",
                   "grant 1 names \"fs|mkdri\", which is not in operations.json"},
        BrokenCase{kGoodOps,
                   R"({"grants": [{"windows": "login", "operations": []}],
                       "commandScopes": [], "globalScopes": {}})",
                   "grant 1 \"windows\" must be a list of texts"},
        BrokenCase{kGoodOps,
                   R"({"grants": [], "commandScopes": [
                         {"id": 1, "operations": [], "allow": []},
                         {"id": 1, "operations": [], "allow": []}], "globalScopes": {}})",
                   "needs an \"id\" number of its own"},
        BrokenCase{kGoodOps,
                   R"({"grants": [], "commandScopes": [
                         {"id": 4, "operations": ["fs|mkdir"], "allow": [{"path": "x/*"}]}],
                       "globalScopes": {}})",
                   "command scope 4: invalid path pattern \"x/*\""},
        BrokenCase{kGoodOps,
                   R"({"grants": [], "commandScopes": [],
                       "globalScopes": {"opener": {"allow": [{"url": "https://*", "path": "/"}]}}})",
                   "neither {\"path\": text} nor {\"url\": text}"},
        BrokenCase{kGoodOps,
                   R"({"grants": [], "commandScopes": [],
                       "globalScopes": {"tray": {"allow": []}}})",
                   "global scope \"tray\" names no facility"}));

}  // namespace
}  // namespace kestrova::capabilities

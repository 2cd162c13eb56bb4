// The capability set as built into the host, checked against the table of
// admitted and refused operations per window.

#include "capabilities/compiled_capabilities.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "fixed_folders.hpp"

namespace kestrova::capabilities {
namespace {

constexpr std::string_view kOrigin = "app://localhost";

// Parses the built-in set on first use and hands the same object to each test, which works because
// the tests only read it.
const CapabilitySet& compiled() {
  static const CapabilitySet set = [] {
    auto parsed = compiled_capability_set();
    // Without a parsed set there is nothing to return, so the error is recorded first and the
    // process is then aborted.
    if (!parsed.ok()) {
      ADD_FAILURE() << parsed.error();
      std::abort();
    }
    return std::move(parsed).value();
  }();
  return set;
}

// Reads the identifiers straight from the built-in JSON table and not through CapabilitySet, which
// gives the tests a separate list to hold the set against. An identifier listed twice would appear
// twice.
std::vector<std::string> all_operations() {
  const auto table = nlohmann::json::parse(compiled_operations_json());
  std::vector<std::string> ids;
  for (const auto& [facility, list] : table.items()) {
    // $comment is not a facility, so its content must not enter the list or the count.
    if (facility != "$comment") {
      for (const auto& id : list) {
        ids.push_back(id.get<std::string>());
      }
    }
  }
  return ids;
}

// Operations no window may call; everything else in the table is admitted to
// the six main windows.
const std::set<std::string>& refused_for_every_window() {
  // Built once, since it is looked up for each identifier under each main window.
  static const std::set<std::string> refused = {
      "window|set_focus", "window|unminimize", "window|unmaximize", "window|center",
      "window|destroy", "window|create", "window|set_decorations", "window|set_resizable",
      "window|set_maximizable", "window|set_minimizable", "window|set_closable",
      "window|set_min_size", "window|set_max_size", "window|set_size_constraints",
      "window|set_skip_taskbar", "window|set_content_protected", "window|set_icon",
      "window|set_shadow", "window|set_enabled", "window|set_effects",
      "window|set_background_color", "window|set_cursor_grab", "window|set_cursor_visible",
      "window|set_cursor_icon", "window|set_cursor_position", "window|request_user_attention",
      "window|set_progress_bar", "window|set_badge_count", "window|set_badge_label",
      "window|set_overlay_icon", "webview|set_webview_focus", "webview|set_webview_zoom",
      "webview|set_webview_size", "webview|set_webview_position",
      // The shell runs no program: its execute scope is empty.
      "shell|execute", "shell|spawn"};
  return refused;
}

// The whole grant of the three settings windows; any other identifier from the table must be
// refused for them.
const std::set<std::string>& event_operations() {
  static const std::set<std::string> events = {"event|emit", "event|emit_to", "event|listen",
                                               "event|unlisten"};
  return events;
}

TEST(CompiledCapabilities, ParsesAndKnowsEveryTableIdentifier) {
  const auto ids = all_operations();
  // Pins the size of the table: adding or removing an operation fails here until the number is
  // changed as well.
  EXPECT_EQ(ids.size(), 185U);
  for (const auto& id : ids) {
    EXPECT_TRUE(compiled().is_known(id)) << id;
  }
  // Catches a misspelt entry in the refused list. The window tests loop over the table only, so
  // they would never look such an entry up.
  for (const auto& id : refused_for_every_window()) {
    EXPECT_TRUE(compiled().is_known(id)) << id;
  }
}

// Works in both directions: what is on the refused list must be refused, and everything else in
// the table must be admitted. With 185 identifiers and six labels that makes 1110 checks. A new
// operation is expected to be admitted until it is added to the refused list.
TEST(CompiledCapabilities, MainWindowsGetExactlyTheAdmittedOperations) {
  for (const char* label : {"dialog", "exam", "home", "info", "login", "pictureDialog"}) {
    for (const auto& id : all_operations()) {
      const bool expected = refused_for_every_window().count(id) == 0;
      const Admission admission = compiled().check(id, label, kOrigin);
      EXPECT_EQ(admission.admitted(), expected) << id << " from " << label;
      // The loop runs over known identifiers only, so a refusal must carry the ACL text and not
      // the "not found" one.
      if (!expected) {
        EXPECT_EQ(admission.error_text(), "Command " + id + " not allowed by ACL");
      }
    }
  }
}

// For each label just the four event operations are expected to pass; fs|mkdir from
// "systemSetting", for example, must be refused.
TEST(CompiledCapabilities, SimulatedApplicationWindowsGetEventsOnly) {
  for (const char* label : {"browserSetting", "mailSetting", "systemSetting"}) {
    for (const auto& id : all_operations()) {
      const bool expected = event_operations().count(id) == 1;
      EXPECT_EQ(compiled().check(id, label, kOrigin).admitted(), expected) << id << " " << label;
    }
  }
}

// event|emit is granted to the main windows and to the settings windows alike, so a refusal here
// can come only from the label or the origin. Both are compared as exact text: a trailing slash,
// other letter case, another scheme or a longer host name is enough to be refused.
TEST(CompiledCapabilities, OtherLabelsAndOriginsAreRefused) {
  for (const auto& [label, origin] :
       std::vector<std::pair<std::string, std::string>>{{"main", std::string(kOrigin)},
                                                        {"", std::string(kOrigin)},
                                                        {"LOGIN", std::string(kOrigin)},
                                                        {"login", "app://localhost/"},
                                                        {"login", "APP://LOCALHOST"},
                                                        {"login", "http://localhost"},
                                                        {"login", "app://localhost.evil"},
                                                        {"systemSetting", "https://x.org"}}) {
    const Admission admission = compiled().check("event|emit", label, origin);
    EXPECT_EQ(admission.verdict(), Admission::Verdict::refused) << label << " " << origin;
  }
}

// Each name misses the table in its own way: an operation that does not exist, a name without a
// bar, nothing after the bar, a facility in capitals, and an operation without its facility. The
// answer must be "not found" and not a refusal, even though the window and origin are admitted for
// other operations.
TEST(CompiledCapabilities, UnknownIdentifiersAreNotFound) {
  for (const char* id : {"fs|format_disk", "run_sidecar", "fs|", "FS|mkdir", "mkdir"}) {
    const Admission admission = compiled().check(id, "login", kOrigin);
    EXPECT_EQ(admission.verdict(), Admission::Verdict::unknown) << id;
    EXPECT_EQ(admission.error_text(), "Command " + std::string(id) + " not found");
  }
}

// Only app_data resolves here. A deny pattern on any other folder variable would therefore refuse
// all these paths, because a scope fails closed when it cannot resolve a denied folder.
TEST(CompiledCapabilities, FileSystemAdmitsEveryPathAndTheAppFolders) {
  const testing::FixedFolders folders({{ScopeFolder::app_data, "/data/app"}});
  for (const char* id : {"fs|mkdir", "fs|read_file", "fs|remove", "fs|write_file"}) {
    const Admission admission = compiled().check(id, "login", kOrigin);
    ASSERT_TRUE(admission.admitted()) << id;
    for (const char* path : {"/home/u/Desktop/a.docx", "/srv/drives/D/KSWJ/1/x", "/data/app"}) {
      EXPECT_TRUE(admission.scope().admits_path(path, path, folders).ok()) << id << " " << path;
    }
  }
}

// The scheme is matched as plain text, so "HTTPS:" is refused although URL schemes ignore letter
// case by standard.
TEST(CompiledCapabilities, OpenerAdmitsFourSchemesAndEveryPath) {
  const Admission open_url = compiled().check("opener|open_url", "login", kOrigin);
  ASSERT_TRUE(open_url.admitted());
  EXPECT_TRUE(open_url.scope().admits_address("https://example.org/x").ok());
  EXPECT_TRUE(open_url.scope().admits_address("http://example.org").ok());
  EXPECT_TRUE(open_url.scope().admits_address("mailto:a@b.c").ok());
  EXPECT_TRUE(open_url.scope().admits_address("tel:110").ok());
  EXPECT_FALSE(open_url.scope().admits_address("HTTPS://example.org").ok());
  EXPECT_FALSE(open_url.scope().admits_address("ftp://example.org").ok());
  EXPECT_FALSE(open_url.scope().admits_address("file:///etc/passwd").ok());

  const Admission open_path = compiled().check("opener|open_path", "login", kOrigin);
  ASSERT_TRUE(open_path.admitted());
  // The first argument is the path on the host that gets matched, the second the text as the
  // caller wrote it, here with a drive letter.
  EXPECT_TRUE(
      open_path.scope().admits_path("/srv/D/a.docx", R"(D:\a.docx)", testing::FixedFolders()).ok());
}

}  // namespace
}  // namespace kestrova::capabilities

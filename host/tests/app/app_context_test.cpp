/*
 * Checks the version parser, then the identity, package and main window settings that
 * make_configured_context returns. The expected values are written out here, so changing a
 * configured value means changing its test too.
 */
#include "app/app_context.hpp"

#include <gtest/gtest.h>

namespace kestrova::app {
namespace {

TEST(SemVer, ParsesAndRejects) {
  EXPECT_EQ(parse_semver("0.1.0"), (SemVer{0, 1, 0}));
  EXPECT_EQ(parse_semver("10.20.30"), (SemVer{10, 20, 30}));
  // Wrong part counts, a leading zero, a letter, an empty part, a sign and a trailing space must
  // each give nullopt rather than a partly read version.
  for (const char* bad : {"", "0.1", "0.1.0.0", "01.1.0", "0.1.x", "0..1", "-1.0.0", "0.1.0 "}) {
    EXPECT_EQ(parse_semver(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(SemVer({0, 1, 0}).to_string(), "0.1.0");
}

TEST(ConfiguredContext, IdentityAndPackage) {
  const AppContext context = make_configured_context();
  EXPECT_EQ(context.identity.product_name, "Kestrova");
  EXPECT_EQ(context.identity.version, (SemVer{0, 1, 0}));
  EXPECT_EQ(context.identity.identifier, "com.morvath.app");
  EXPECT_EQ(context.package.description, "Tollemar");
  EXPECT_EQ(context.package.build_name, "Tarkwell");
  EXPECT_EQ(context.assets, nullptr) << "the store is attached by the shell";
}

TEST(ConfiguredContext, MainWindowSettings) {
  const WindowConfig window = make_configured_context().main_window;
  EXPECT_EQ(window.label, "login");
  EXPECT_EQ(window.url, "/login");
  EXPECT_EQ(window.title, "Kestrova");
  EXPECT_EQ(window.size.width, 800);
  EXPECT_EQ(window.size.height, 600);
  // ASSERT ends the test here when there is no minimum size, so the lines below never dereference
  // an empty optional.
  ASSERT_TRUE(window.min_size.has_value());
  EXPECT_EQ(window.min_size->width, 1280);
  EXPECT_EQ(window.min_size->height, 720);
  EXPECT_TRUE(window.fullscreen);
  EXPECT_TRUE(window.always_on_top);
  EXPECT_TRUE(window.transparent);
  EXPECT_FALSE(window.decorations);
  EXPECT_FALSE(window.resizable);
  EXPECT_FALSE(window.maximizable);
  EXPECT_FALSE(window.minimizable);
  EXPECT_FALSE(window.closable);
  EXPECT_TRUE(window.focus);
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(window.drag_drop_enabled);
}

}  // namespace
}  // namespace kestrova::app

/*
 * Passes JSON options to window_config_from_options and checks both outcomes: a filled
 * WindowConfig, or an error. The cases cover a full set of options, the defaults, the addresses a
 * window may open, and values or labels that are refused. Tests that read several fields assert
 * ok() first, because value() is meaningful only on success.
 */
#include "app/window_options.hpp"

#include <gtest/gtest.h>

namespace kestrova::app {
namespace {

TEST(WindowOptions, TheDialogWindowOfTheExamClient) {
  const auto config = window_config_from_options("dialog", {{"url", "/dialog"},
                                                            {"width", 720},
                                                            {"height", 300},
                                                            {"title", "提示"},
                                                            {"decorations", false},
                                                            {"resizable", false},
                                                            {"dragDropEnabled", false},
                                                            {"alwaysOnTop", true},
                                                            {"visible", false},
                                                            {"center", true}});
  ASSERT_TRUE(config.ok()) << config.error();
  const WindowConfig& c = config.value();
  EXPECT_EQ(c.label, "dialog");
  EXPECT_EQ(c.url, "/dialog");
  EXPECT_EQ(c.title, "提示");
  EXPECT_EQ(c.size.width, 720);
  EXPECT_EQ(c.size.height, 300);
  EXPECT_FALSE(c.decorations);
  EXPECT_FALSE(c.resizable);
  EXPECT_FALSE(c.drag_drop_enabled);
  EXPECT_TRUE(c.always_on_top);
  EXPECT_FALSE(c.visible);
  EXPECT_TRUE(c.center);
  // Neither key was passed, so these two lines check defaults alongside the explicit options.
  EXPECT_FALSE(c.fullscreen);
  EXPECT_FALSE(c.min_size.has_value());
}

TEST(WindowOptions, DefaultsWhenNothingIsGiven) {
  // A null JSON value counts as no options at all, not as a wrong type.
  const auto config = window_config_from_options("x", nullptr);
  ASSERT_TRUE(config.ok());
  EXPECT_EQ(config.value().url, "/");
  EXPECT_EQ(config.value().size.width, 800);
  EXPECT_TRUE(config.value().decorations);
  EXPECT_TRUE(config.value().visible);
}

TEST(WindowOptions, RoutesOfTheApplicationOnly) {
  struct Case {
    const char* url;
    const char* route;  // nullptr: refused
  };
  const Case cases[] = {
      {"/pictureDialog", "/pictureDialog"},
      {"mailSetting", "/mailSetting"},
      {"app://localhost/systemSetting?x=1", "/systemSetting?x=1"},
      {"https://example.com/", nullptr},
      {"//example.com/x", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
  };
  for (const auto& c : cases) {
    const auto config = window_config_from_options("w", {{"url", c.url}});
    if (c.route == nullptr) {
      EXPECT_FALSE(config.ok()) << c.url;
    } else {
      ASSERT_TRUE(config.ok()) << c.url << ": " << config.error();
      EXPECT_EQ(config.value().url, c.route);
    }
  }
}

TEST(WindowOptions, WrongTypesAndLabelsAreErrorsThatNameTheKey) {
  // Values are not converted: the string "720" is no width and the number 1 is no boolean. A
  // height of -3 has the right type but fails on its range, with the same wording.
  EXPECT_EQ(window_config_from_options("w", {{"width", "720"}}).error(),
            "invalid window option `width`");
  EXPECT_EQ(window_config_from_options("w", {{"visible", 1}}).error(),
            "invalid window option `visible`");
  EXPECT_EQ(window_config_from_options("w", {{"height", -3}}).error(),
            "invalid window option `height`");
  // For labels only the refusal is checked, not its text: an empty label and one containing a
  // space both fail.
  EXPECT_FALSE(window_config_from_options("", {}).ok());
  EXPECT_FALSE(window_config_from_options("a b", {}).ok());
}

}  // namespace
}  // namespace kestrova::app

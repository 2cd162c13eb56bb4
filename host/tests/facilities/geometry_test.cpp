/*
 * Checks the conversion between logical and physical pixels for window sizes and positions. A JSON
 * value names its unit in its single key; parsing turns it into a tagged value, and to_physical
 * applies the scale factor and rounds to whole pixels. The way back gives fractions and does not
 * round. Wrong shapes, bad scale factors and values out of range must come back as errors.
 */
#include "facilities/geometry.hpp"

#include <gtest/gtest.h>

namespace kestrova::facilities {
namespace {

using nlohmann::json;

TEST(Geometry, ConvertsSizesToPhysicalPixels) {
  struct Case {
    const char* value = nullptr;
    double scale = 1.0;
    PhysicalSize physical;
  };
  // Only logical values are multiplied; physical ones are just rounded. At scale 1.5, 100.5 gives
  // 150.75 and so 151, and 33.3 gives 49.95 and so 50. Physical 10.5 becomes 11 whatever the
  // scale.
  for (const auto& [value, scale, physical] : {
           Case{R"({"Logical": {"width": 1020, "height": 320}})", 1.0, {1020, 320}},
           Case{R"({"Logical": {"width": 1020, "height": 320}})", 2.0, {2040, 640}},
           Case{R"({"Logical": {"width": 100.5, "height": 33.3}})", 1.5, {151, 50}},
           Case{R"({"Logical": {"width": 0.25, "height": 0.75}})", 2.0, {1, 2}},
           Case{R"({"Physical": {"width": 1920, "height": 1080}})", 2.0, {1920, 1080}},
           Case{R"({"Physical": {"width": 10.4, "height": 10.5}})", 3.0, {10, 11}},
       }) {
    auto size = parse_size(json::parse(value));
    ASSERT_TRUE(size.ok()) << value << ": " << size.error();
    auto converted = to_physical(size.value(), scale);
    ASSERT_TRUE(converted.ok()) << converted.error();
    EXPECT_EQ(converted.value(), physical) << value << " at " << scale;
  }
}

TEST(Geometry, ConvertsPositionsIncludingNegativeOnes) {
  struct Case {
    const char* value = nullptr;
    double scale = 1.0;
    PhysicalPosition physical;
  };
  // Halves round away from zero: 450 * 1.25 = 562.5 gives 563, and -10.5 gives -11, not -10.
  for (const auto& [value, scale, physical] : {
           Case{R"({"Logical": {"x": 450, "y": 760}})", 1.25, {563, 950}},
           Case{R"({"Logical": {"x": -10.5, "y": -0.2}})", 1.0, {-11, 0}},
           Case{R"({"Physical": {"x": -1920, "y": 0}})", 2.0, {-1920, 0}},
       }) {
    auto position = parse_position(json::parse(value));
    ASSERT_TRUE(position.ok()) << value << ": " << position.error();
    auto converted = to_physical(position.value(), scale);
    ASSERT_TRUE(converted.ok()) << converted.error();
    EXPECT_EQ(converted.value(), physical) << value;
  }
}

TEST(Geometry, ConvertsBackToLogical) {
  // 641 / 2 stays 320.5, since logical values may hold fractions.
  auto size = to_logical(PhysicalSize{2040, 641}, 2.0);
  ASSERT_TRUE(size.ok());
  EXPECT_DOUBLE_EQ(size.value().width, 1020.0);
  EXPECT_DOUBLE_EQ(size.value().height, 320.5);
  auto position = to_logical(PhysicalPosition{-300, 150}, 1.5);
  ASSERT_TRUE(position.ok());
  EXPECT_DOUBLE_EQ(position.value().x, -200.0);
  EXPECT_DOUBLE_EQ(position.value().y, 100.0);
}

TEST(Geometry, RejectsOtherShapesWithClearTexts) {
  // The shape is strict: exactly one unit key in exact letter case, exactly the two expected
  // members, and numbers instead of texts.
  for (const char* value : {
           R"({"width": 10, "height": 10})",
           R"({"logical": {"width": 10, "height": 10}})",
           R"({"Logical": {"width": 10}})",
           R"({"Logical": {"width": "10", "height": 10}})",
           R"({"Logical": {"width": 10, "height": 10, "depth": 1}})",
           R"({"Logical": {"x": 10, "y": 10}})",
           R"({"Logical": {"width": 1, "height": 1}, "Physical": {"width": 1, "height": 1}})",
           R"([10, 10])",
           R"(null)",
       }) {
    auto size = parse_size(json::parse(value));
    ASSERT_FALSE(size.ok()) << value;
    EXPECT_NE(size.error().find("a size must be"), std::string::npos) << size.error();
  }
  // The shape is right here, so the message is about the value. Only sizes have this rule;
  // positions may be negative, as above.
  auto negative = parse_size(json::parse(R"({"Logical": {"width": -1, "height": 10}})"));
  ASSERT_FALSE(negative.ok());
  EXPECT_EQ(negative.error(), "a size may not be negative");
  auto position = parse_position(json::parse(R"({"Physical": {"width": 1, "height": 1}})"));
  ASSERT_FALSE(position.ok());
  EXPECT_NE(position.error().find("a position must be"), std::string::npos);
}

TEST(Geometry, RejectsBadScaleFactorsAndOverflow) {
  const TaggedSize size{PixelUnit::logical, 10, 10};
  // NaN compares false with everything, so a test for scale <= 0 alone would let it through.
  for (const double scale : {0.0, -1.0, std::nan("")}) {
    EXPECT_FALSE(to_physical(size, scale).ok()) << scale;
    EXPECT_FALSE(to_logical(PhysicalSize{1, 1}, scale).ok()) << scale;
  }
  // 3e9 and -3e9 lie outside the signed 32-bit range, which ends near 2.147e9. They must be
  // refused, not wrapped, even when no scaling takes place.
  EXPECT_FALSE(to_physical(TaggedSize{PixelUnit::logical, 3e9, 1}, 1.0).ok());
  EXPECT_FALSE(to_physical(TaggedPosition{PixelUnit::physical, -3e9, 1}, 1.0).ok());
}

}  // namespace
}  // namespace kestrova::facilities

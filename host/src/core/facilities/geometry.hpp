#pragma once
// Sizes and positions as pages send them, tagged with their unit:
//   {"Logical": {"width", "height"}} / {"Physical": {"width", "height"}}
//   {"Logical": {"x", "y"}}          / {"Physical": {"x", "y"}}
// Logical pixels are device-independent; physical = logical × scale factor,
// rounded to the nearest whole pixel (halves away from zero).

#include <cstdint>

#include <nlohmann/json.hpp>

#include "app/window_config.hpp"
#include "result.hpp"

namespace kestrova::facilities {

enum class PixelUnit { logical, physical };

struct TaggedSize {
  PixelUnit unit = PixelUnit::logical;
  double width = 0;
  double height = 0;
};

struct TaggedPosition {
  PixelUnit unit = PixelUnit::logical;
  double x = 0;
  double y = 0;
};

struct PhysicalSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const PhysicalSize&) const = default;
};

struct PhysicalPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PhysicalPosition&) const = default;
};

struct LogicalPosition {
  double x = 0;
  double y = 0;
};

// Sizes may not be negative; every value must be a number.
Result<TaggedSize> parse_size(const nlohmann::json& value);
Result<TaggedPosition> parse_position(const nlohmann::json& value);

// `scale_factor` must be positive; results must fit 32-bit pixels. A physical
// value passes unchanged except for rounding to whole pixels.
Result<PhysicalSize> to_physical(const TaggedSize& size, double scale_factor);
Result<PhysicalPosition> to_physical(const TaggedPosition& position, double scale_factor);

Result<app::LogicalSize> to_logical(const PhysicalSize& size, double scale_factor);
Result<LogicalPosition> to_logical(const PhysicalPosition& position, double scale_factor);

}  // namespace kestrova::facilities

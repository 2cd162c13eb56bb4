/*
 * Reads tagged sizes and positions from JSON and converts them between logical and physical
 * pixels. Parsing keeps the unit and the fractional values; rounding and the 32-bit range check
 * happen only in `to_physical`, through `physical_pair`. Conversions in both directions refuse an
 * unusable scale factor before doing any arithmetic.
 */
#include "facilities/geometry.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace kestrova::facilities {

namespace {

using nlohmann::json;

constexpr const char* kSizeShape =
    R"(a size must be {"Logical": {"width", "height"}} or {"Physical": {"width", "height"}})";
constexpr const char* kPositionShape =
    R"(a position must be {"Logical": {"x", "y"}} or {"Physical": {"x", "y"}})";

// The unit and the inner object of {"Logical": {...}} or {"Physical": {...}}.
Result<std::pair<PixelUnit, const json*>> tagged(const json& value, const char* shape) {
  // Exactly one key is allowed, so an object carrying both units is refused instead of one being
  // picked.
  if (!value.is_object() || value.size() != 1) {
    return Error{shape};
  }
  const auto only = value.begin();
  const std::string& tag = only.key();
  if ((tag != "Logical" && tag != "Physical") || !only->is_object()) {
    return Error{shape};
  }
  // The pointer refers into the caller's `value`, so it is valid only while that JSON lives
  // unchanged.
  return std::pair{tag == "Logical" ? PixelUnit::logical : PixelUnit::physical, &*only};
}

// Called once per key on the same object. The size test plus both lookups means exactly the two
// expected keys, so an extra "z" is an error.
Result<double> number(const json& object, const char* key, const char* shape) {
  if (object.size() != 2 || !object.contains(key) || !object.at(key).is_number()) {
    return Error{shape};
  }
  return object.at(key).get<double>();
}

Status positive_scale(double scale_factor) {
  // Written as `!(scale_factor > 0)` because NaN fails every comparison and would slip past
  // `scale_factor <= 0`. Infinity is caught by the second test.
  if (!(scale_factor > 0) || !std::isfinite(scale_factor)) {
    return Error{"the scale factor must be a positive number, not " + std::to_string(scale_factor)};
  }
  return ok_status();
}

Result<std::int32_t> whole_pixels(double value) {
  const double rounded = std::round(value);
  // Must precede the cast, since converting a double outside the integer's range is undefined. NaN
  // passes both range comparisons, so it needs the finite test. The rounded value is what counts:
  // 2147483647.4 still fits.
  if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    return Error{"the pixel value " + std::to_string(value) + " is out of range"};
  }
  return static_cast<std::int32_t>(rounded);
}

Result<std::pair<std::int32_t, std::int32_t>> physical_pair(PixelUnit unit, double first,
                                                            double second, double scale_factor) {
  if (auto scale = positive_scale(scale_factor); !scale) {
    return Error{scale.error()};
  }
  // A logical 100.5 at scale 1.5 gives 150.75 and becomes 151; a physical 100.5 ignores the scale
  // and becomes 101. The scale must be valid even for physical values.
  const double factor = unit == PixelUnit::logical ? scale_factor : 1.0;
  auto a = whole_pixels(first * factor);
  auto b = whole_pixels(second * factor);
  if (!a) {
    return Error{a.error()};
  }
  if (!b) {
    return Error{b.error()};
  }
  return std::pair{a.value(), b.value()};
}

}  // namespace

Result<TaggedSize> parse_size(const json& value) {
  auto inner = tagged(value, kSizeShape);
  if (!inner) {
    return Error{inner.error()};
  }
  auto width = number(*inner.value().second, "width", kSizeShape);
  auto height = number(*inner.value().second, "height", kSizeShape);
  // `number` fails only with the shape text, so returning that text again loses no detail.
  if (!width || !height) {
    return Error{kSizeShape};
  }
  // Zero is accepted, for either side.
  if (width.value() < 0 || height.value() < 0) {
    return Error{"a size may not be negative"};
  }
  return TaggedSize{inner.value().first, width.value(), height.value()};
}

Result<TaggedPosition> parse_position(const json& value) {
  auto inner = tagged(value, kPositionShape);
  if (!inner) {
    return Error{inner.error()};
  }
  // Unlike sizes, coordinates may be negative.
  auto x = number(*inner.value().second, "x", kPositionShape);
  auto y = number(*inner.value().second, "y", kPositionShape);
  if (!x || !y) {
    return Error{kPositionShape};
  }
  return TaggedPosition{inner.value().first, x.value(), y.value()};
}

Result<PhysicalSize> to_physical(const TaggedSize& size, double scale_factor) {
  auto pixels = physical_pair(size.unit, size.width, size.height, scale_factor);
  if (!pixels) {
    return Error{pixels.error()};
  }
  return PhysicalSize{pixels.value().first, pixels.value().second};
}

Result<PhysicalPosition> to_physical(const TaggedPosition& position, double scale_factor) {
  auto pixels = physical_pair(position.unit, position.x, position.y, scale_factor);
  if (!pixels) {
    return Error{pixels.error()};
  }
  return PhysicalPosition{pixels.value().first, pixels.value().second};
}

Result<app::LogicalSize> to_logical(const PhysicalSize& size, double scale_factor) {
  if (auto scale = positive_scale(scale_factor); !scale) {
    return Error{scale.error()};
  }
  // The divisor is a double, so fractions survive: 301 physical pixels at scale 2 are 150.5
  // logical ones.
  return app::LogicalSize{size.width / scale_factor, size.height / scale_factor};
}

// Nothing is rounded here either, so converting the result back at the same scale gives the
// original whole pixels for ordinary scale factors.
Result<LogicalPosition> to_logical(const PhysicalPosition& position, double scale_factor) {
  if (auto scale = positive_scale(scale_factor); !scale) {
    return Error{scale.error()};
  }
  return LogicalPosition{position.x / scale_factor, position.y / scale_factor};
}

}  // namespace kestrova::facilities

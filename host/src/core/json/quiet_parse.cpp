#include "json/quiet_parse.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kestrova::json_text {

namespace {

using nlohmann::json;

// Line and column (both from 1) of the last character the parser read;
// `position` counts the characters read, so the end of the text is one past it.
std::string place_of(std::string_view text, std::size_t position) {
  const std::size_t at = std::max<std::size_t>(position, 1);
  const std::string_view before = text.substr(0, std::min(at - 1, text.size()));
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const std::size_t line_start = before.rfind('\n');
  const std::size_t column = line_start == std::string_view::npos ? at : at - line_start - 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the document like the library's own parser, and remembers which key
// it is in, so that a fault can name the key instead of quoting the text.
class QuietBuilder final : public nlohmann::json_sax<json> {
 public:
  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t& value) override { return add(json::binary(std::move(value))); }

  bool start_object(std::size_t /*size*/) override { return open(json::object()); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t /*size*/) override { return open(json::array()); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    keys_.back() = name;
    return true;
  }

  bool parse_error(std::size_t position, const std::string& /*last_token*/,
                   const nlohmann::detail::exception& error) override {
    position_ = position;
    // 406 is the library's "number overflow"; every other id is a syntax fault.
    kind_ = error.id == 406 ? "number out of range" : "syntax error";
    return false;
  }

  [[nodiscard]] std::string fault(std::string_view text) const {
    std::string what = kind_ + " at " + place_of(text, position_);
    const auto named = std::find_if(keys_.rbegin(), keys_.rend(),
                                    [](const std::string& name) { return !name.empty(); });
    if (named != keys_.rend()) {
      what += ", in the value of the key \"" + *named + "\"";
    }
    return what;
  }

  json& document() { return document_; }

 private:
  // Places a value where the parser is; the container it is placed in, if any,
  // is the top of `open_`.
  json* place(json value) {
    if (open_.empty()) {
      document_ = std::move(value);
      return &document_;
    }
    json& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    json& slot = container[keys_.back()];
    slot = std::move(value);
    return &slot;
  }

  bool add(json value) {
    place(std::move(value));
    if (!open_.empty() && open_.back()->is_object()) {
      keys_.back().clear();  // the key's value is complete
    }
    return true;
  }

  bool open(json container) {
    open_.push_back(place(std::move(container)));
    keys_.emplace_back();
    return true;
  }

  bool close() {
    open_.pop_back();
    keys_.pop_back();
    if (!open_.empty() && open_.back()->is_object()) {
      keys_.back().clear();
    }
    return true;
  }

  json document_;
  std::vector<json*> open_;
  // The key being read at each level of objects; empty between keys and in arrays.
  std::vector<std::string> keys_{std::string()};
  std::size_t position_ = 0;
  std::string kind_;
};

}  // namespace

Result<json> quiet_parse(std::string_view text) {
  QuietBuilder builder;
  try {
    if (!json::sax_parse(text, &builder)) {
      return Error{builder.fault(text)};
    }
  } catch (const json::exception&) {
    // The library's text may quote the input; it is not passed on.
    return Error{"cannot be read as JSON"};
  }
  return std::move(builder.document());
}

}  // namespace kestrova::json_text

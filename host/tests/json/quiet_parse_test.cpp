/*
 * Checks a JSON parser whose errors give the kind of fault, its place and the key concerned, but
 * never the value. Good texts must give the same document as nlohmann's own parser. For faulty
 * texts the whole error is compared, and a separate search makes sure that the value is not in it.
 */
#include "json/quiet_parse.hpp"

#include <gtest/gtest.h>

namespace kestrova::json_text {
namespace {

using nlohmann::json;

// 18446744073709551615 is the largest unsigned 64-bit number, so it shows that big integers are
// not rounded. For the repeated key, whatever the library keeps is the expected result.
TEST(QuietParse, BuildsTheSameDocumentAsTheLibrary) {
  for (
      const char* text : {
          R"({"a": [1, -2, 3.5, "x", true, null, {"b": {"c": []}}], "d": {}, "e": 18446744073709551615})",
          R"([[], [[1]], {"k": [{"l": "m"}]}])",
          R"("plain")",
          "  42  ",
          R"({"dup": 1, "dup": 2})",
      }) {
    auto parsed = quiet_parse(text);
    ASSERT_TRUE(parsed.ok()) << text << ": " << parsed.error();
    EXPECT_EQ(parsed.value(), json::parse(text)) << text;
  }
}

struct Fault {
  const char* text;
  const char* error;   // the whole text
  const char* secret;  // a value that must not appear
};

class QuietParseFault : public ::testing::TestWithParam<Fault> {};

TEST_P(QuietParseFault, TellsKindPlaceAndKeyButNoValue) {
  auto parsed = quiet_parse(GetParam().text);
  ASSERT_FALSE(parsed.ok()) << GetParam().text;
  EXPECT_EQ(parsed.error(), GetParam().error);
  // Each row needs a non-empty secret, since a search for an empty text matches at once.
  EXPECT_EQ(parsed.error().find(GetParam().secret), std::string::npos);
}

// Columns count from 1 and point at the last character read. In {"driveRoot": 1e999} the number
// fills columns 15 to 19, so the error says 19. A text that stops too soon gives one column past
// its end. The key is named only while its value is being read: a missing comma after a finished
// value, or an unfinished key, gives the place alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuietParseFault,
    ::testing::Values(
        Fault{R"({"judgePassword": "Secret9,)",
              R"(syntax error at line 1, column 28, in the value of the key "judgePassword")",
              "Secret9"},
        Fault{"{\n  \"judgePassword\": \"Secret9,\n  \"driveRoot\": \"/d\"\n}",
              R"(syntax error at line 2, column 29, in the value of the key "judgePassword")",
              "Secret9"},
        Fault{R"({"driveRoot": 1e999})",
              R"(number out of range at line 1, column 19, in the value of the key "driveRoot")",
              "1e999"},
        Fault{R"({"a": {"b": [1, -1e400]}})",
              R"(number out of range at line 1, column 22, in the value of the key "b")", "1e400"},
        Fault{R"({"judgePassword": "Secret9" "x": 1})", R"(syntax error at line 1, column 31)",
              "Secret9"},
        Fault{R"({"judgePassword": "Sec\qret9"})",
              R"(syntax error at line 1, column 24, in the value of the key "judgePassword")",
              "Sec"},
        Fault{R"({"a": 1, "judgePa)", R"(syntax error at line 1, column 18)", "judgePa"},
        Fault{"", "syntax error at line 1, column 1", "\"\""},
        Fault{"{} {}", "syntax error at line 1, column 4", "{}"}));

}  // namespace
}  // namespace kestrova::json_text

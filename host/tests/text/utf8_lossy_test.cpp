/*
 * Feeds byte strings to the lossy decoder and compares the results: valid UTF-8 must come through
 * unchanged, and invalid bytes turn into U+FFFD. Each row of the table runs as a test of its own.
 */
#include "text/utf8_lossy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

struct LossyCase {
  // Becomes part of the test's name, so it must be unique and consist of letters, digits and
  // underscores.
  const char* name;
  std::string input;
  std::string expected;
};

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string kFffd = "\xEF\xBF\xBD";

class DecodeUtf8LossyTest : public ::testing::TestWithParam<LossyCase> {};

// A cut-off but so far valid start counts as one error: F0 9F 98 gives one replacement. In E0 80
// AF the 80 may not follow E0, so each of the three bytes gets its own.
TEST_P(DecodeUtf8LossyTest, ReplacesEachMaximalInvalidSubpart) {
  EXPECT_EQ(decode_utf8_lossy(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8LossyTest,
    ::testing::Values(
        LossyCase{"Empty", "", ""},
        LossyCase{"Ascii", "plain text\r\n\twith breaks\n", "plain text\r\n\twith breaks\n"},
        LossyCase{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)},
        LossyCase{"ValidMultibyte", "\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80",
                  "\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        LossyCase{"LargestScalar", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        LossyCase{"LoneContinuation", "a\x80z", "a" + kFffd + "z"},
        LossyCase{"TruncatedFourByteAtEnd", "x\xF0\x9F\x98", "x" + kFffd},
        LossyCase{"TruncatedFourByteThenAscii",
                  "\xF0\x9F\x98"
                  "A",
                  kFffd + "A"},
        LossyCase{"TruncatedThreeByteThenValid", "\xE4\xB8\xC3\xA9", kFffd + "\xC3\xA9"},
        LossyCase{"OverlongTwoByte", "\xC0\xAF", kFffd + kFffd},
        LossyCase{"OverlongThreeByte", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
        LossyCase{"OverlongFourByte", "\xF0\x8F\xBF\xBF", kFffd + kFffd + kFffd + kFffd},
        LossyCase{"Surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
        LossyCase{"AboveUnicodeRange", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        LossyCase{"ByteAboveF4", "\xF5\x80", kFffd + kFffd},
        LossyCase{"ByteFF", "ok \xFF end", "ok " + kFffd + " end"},
        LossyCase{"LeadFollowedByLead", "\xC3\xC3\xA9", kFffd + "\xC3\xA9"}),
    [](const ::testing::TestParamInfo<LossyCase>& param_info) {
      return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace kestrova

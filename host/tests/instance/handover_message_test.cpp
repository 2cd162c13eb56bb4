/*
 * Checks the message that carries a copy's arguments and working folder as JSON. Valid hand-overs
 * are encoded and decoded again, which ties the two functions together. Handwritten texts go
 * straight to the decoder, because the encoder would not produce them, and each must give its
 * exact error.
 */
#include "instance/handover_message.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

// The empty argument must survive as an element of its own, or the later arguments would shift.
TEST(HandoverMessageTest, RoundTripsArgumentsAndWorkingFolder) {
  const Handover handover{{"/usr/bin/kestrova", "--flag", "", "with \"quotes\" and 中文"},
                          "/home/student/work dir"};
  const Result<Handover> decoded = decode_handover(encode_handover(handover));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value(), handover);
}

// JSON text must be UTF-8, and neither 0xFF nor a lone 0xC0 is valid there. Each becomes U+FFFD,
// the three bytes EF BF BD, so the message still arrives with that one character changed.
TEST(HandoverMessageTest, InvalidUtf8InArgumentsIsReplacedNotFatal) {
  const Handover handover{{"bad\xFFname"}, "/tmp/\xC0"};
  const Result<Handover> decoded = decode_handover(encode_handover(handover));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value(), (Handover{{"bad\xEF\xBF\xBDname"}, "/tmp/\xEF\xBF\xBD"}));
}

struct MalformedCase {
  const char* name;
  std::string message;
  std::string expected_error;
};

class MalformedHandoverTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedHandoverTest, IsRefusedWithTheReason) {
  const Result<Handover> decoded = decode_handover(GetParam().message);
  ASSERT_FALSE(decoded.ok());
  EXPECT_EQ(decoded.error(), GetParam().expected_error);
}

// The cases go from the outer shape inwards: first the object itself, then args, then working_dir.
// Every row but the first two is well-formed JSON, so those are refused for their content.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedHandoverTest,
    ::testing::Values(
        MalformedCase{"Empty", "", "Malformed hand-over message: not a JSON object"},
        MalformedCase{"Truncated", R"({"args":["a"],"working_dir":)",
                      "Malformed hand-over message: not a JSON object"},
        MalformedCase{"NotAnObject", R"(["a"])", "Malformed hand-over message: not a JSON object"},
        MalformedCase{"MissingArgs", R"({"working_dir":"/"})",
                      "Malformed hand-over message: \"args\" must be a list of texts"},
        MalformedCase{"ArgNotText", R"({"args":[1],"working_dir":"/"})",
                      "Malformed hand-over message: \"args\" must be a list of texts"},
        MalformedCase{"MissingWorkingDir", R"({"args":[]})",
                      "Malformed hand-over message: \"working_dir\" must be a text"},
        MalformedCase{"WorkingDirNotText", R"({"args":[],"working_dir":null})",
                      "Malformed hand-over message: \"working_dir\" must be a text"}),
    [](const ::testing::TestParamInfo<MalformedCase>& param_info) {
      // GoogleTest allows only letters, digits and underscores in these names, and they must be
      // unique within the suite.
      return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace kestrova

/*
 * Checks the text of the generated script without running it, by searching for the JSON literals
 * it should contain, and checks the form and freshness of the tokens.
 */
#include "bridge/bridge_script.hpp"

#include <gtest/gtest.h>

#include <set>

#include "bridge/protocol.hpp"

namespace kestrova::bridge {
namespace {

TEST(BridgeScript, CarriesMetadataTokenAndProtocolAsJsonLiterals) {
  const std::string script =
      bridge_script({"login", "0.1.0", nlohmann::json{{"k", "v"}}}, "abc123");
  // nlohmann::json sorts object keys by default, hence label, settings, version whatever order
  // they were set in.
  EXPECT_NE(script.find(R"({"label":"login","settings":{"k":"v"},"version":"0.1.0"})"),
            std::string::npos);
  EXPECT_NE(script.find(R"("abc123")"), std::string::npos);
  EXPECT_NE(script.find(R"("app://localhost/__kestrova__/invoke")"), std::string::npos);
  EXPECT_NE(script.find(R"("Kestrova-Command")"), std::string::npos);
  EXPECT_EQ(script.find('@'), std::string::npos) << "a placeholder was left behind";
}

TEST(BridgeScript, EscapesALabelThatCouldBreakOutOfTheLiteral) {
  const std::string script = bridge_script({R"(x"});alert(1);//)", "0.1.0", {}}, "t");
  // The raw label would end the string at its quote; escaped as \" it stays inside the literal.
  EXPECT_EQ(script.find(R"(x"});alert)"), std::string::npos);
  EXPECT_NE(script.find(R"(x\"});alert(1);//)"), std::string::npos);
}

TEST(BridgeToken, IsThirtyTwoHexDigitsAndFreshEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    const std::string token = make_token();
    ASSERT_EQ(token.size(), 32U);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(token);
  }
  // The set drops duplicates, so eight entries mean that no token repeated.
  EXPECT_EQ(seen.size(), 8U);
}

}  // namespace
}  // namespace kestrova::bridge

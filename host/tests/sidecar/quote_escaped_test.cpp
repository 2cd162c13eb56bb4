/*
 * Checks that quote_escaped wraps a path in double quotes and puts a backslash before each quote
 * or backslash inside it. Raw string literals show the expected text as it is.
 */
#include "sidecar/quote_escaped.hpp"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(QuoteEscapedTest, WrapsPlainPathInDoubleQuotes) {
  EXPECT_EQ(quote_escaped("/opt/kestrova/Applications/Applications.exe"),
            "\"/opt/kestrova/Applications/Applications.exe\"");
}

TEST(QuoteEscapedTest, DoublesEveryBackslash) {
  EXPECT_EQ(quote_escaped(R"(C:\App\X\X.exe)"), R"("C:\\App\\X\\X.exe")");
}

TEST(QuoteEscapedTest, EscapesDoubleQuotesInside) {
  EXPECT_EQ(quote_escaped(R"(/a "b"/c)"), R"("/a \"b\"/c")");
}

// The outer quotes stay even with nothing between them.
TEST(QuoteEscapedTest, EmptyPathIsTwoQuotes) { EXPECT_EQ(quote_escaped(""), "\"\""); }

}  // namespace
}  // namespace kestrova

/*
 * Tests which invoke requests is_admitted lets through, along with the origin parsing and the
 * refusal text. app_call builds a request that is admitted, and the refusal cases depart from such
 * a request in one respect each, so a failure points at a single rule.
 */
#include "bridge/admission.hpp"

#include <gtest/gtest.h>

namespace kestrova::bridge {
namespace {

constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

// The fields are the method, the Origin header, the token header and the address the window shows.
// A missing Origin header is acceptable; one that is present has to match the app.
InvokeRequest app_call() {
  return {"POST", std::nullopt, std::string(kToken), "app://localhost/login"};
}

TEST(OriginOf, TakesSchemeAndAuthority) {
  EXPECT_EQ(origin_of("app://localhost/login?x#y"), "app://localhost");
  // Scheme and host are lowercased, so origins can be compared as plain strings.
  EXPECT_EQ(origin_of("APP://LocalHost"), "app://localhost");
  EXPECT_EQ(origin_of("https://example.com:8443/a"), "https://example.com:8443");
  EXPECT_EQ(origin_of("about:blank"), std::nullopt);
  EXPECT_EQ(origin_of("data:text/html,hi"), std::nullopt);
  EXPECT_EQ(origin_of("file:///etc/passwd"), std::nullopt);
  EXPECT_EQ(origin_of(""), std::nullopt);
}

TEST(Admission, AdmitsTopLevelPageOfTheAppWithItsToken) {
  EXPECT_TRUE(is_admitted(app_call(), kToken));
  auto with_origin = app_call();
  with_origin.origin_header = "app://localhost";
  EXPECT_TRUE(is_admitted(with_origin, kToken));
}

TEST(Admission, RefusesEverythingElse) {
  struct Case {
    const char* what;
    InvokeRequest request;
  };
  // The wrong token has the expected 32 characters, so only its content can refuse it. "0123" is a
  // prefix of kToken, which catches a comparison that stops at the shorter length.
  const Case cases[] = {
      {"no token (a sub-frame never receives it)",
       {"POST", std::nullopt, std::nullopt, "app://localhost/login"}},
      {"wrong token", {"POST", std::nullopt, std::string(32, 'f'), "app://localhost/login"}},
      {"token of another length", {"POST", std::nullopt, std::string("0123"), "app://localhost/"}},
      {"foreign Origin header",
       {"POST", std::string("https://evil.example"), std::string(kToken), "app://localhost/"}},
      {"opaque Origin header",
       {"POST", std::string("null"), std::string(kToken), "app://localhost/"}},
      {"window shows another site",
       {"POST", std::nullopt, std::string(kToken), "https://evil.example/page"}},
      {"window shows about:blank", {"POST", std::nullopt, std::string(kToken), "about:blank"}},
      {"GET instead of POST", {"GET", std::nullopt, std::string(kToken), "app://localhost/"}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(is_admitted(c.request, kToken)) << c.what;
  }
}

// Both tokens are equal here, so a bare comparison would admit the request; an empty expected
// token has to be refused separately.
TEST(Admission, AnEmptyExpectedTokenAdmitsNothing) {
  auto request = app_call();
  request.token_header = "";
  EXPECT_FALSE(is_admitted(request, ""));
}

TEST(Admission, RefusalText) {
  EXPECT_EQ(not_allowed_text("run_sidecar"), "Command run_sidecar not allowed by ACL");
}

}  // namespace
}  // namespace kestrova::bridge

/*
 * Checks how a requested address becomes the key under which a file is looked up, and which keys
 * are tried after it. An address is first cut down to its path, then the path is percent-decoded,
 * split at slashes and joined again into a key. A key in turn expands into an ordered list of
 * candidates ending with the entry page. The decoder is also tested alone, because its handling of
 * broken UTF-8 shows up in the keys.
 */
#include "web/request_path.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "web/percent_decode.hpp"

namespace kestrova::web {
namespace {

struct PathCase {
  std::string path;
  std::string key;
};

// "" and "/" become the entry page, but "//" does not: removing one trailing slash leaves "/",
// which has no parts and stays the bare root. "/%2F" ends the same way because it is decoded
// first. Malformed escapes such as "%zz" are kept as typed.
TEST(RequestPath, StoreKeyOfPath) {
  const std::vector<PathCase> cases{
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/index.html", "/index.html"},
      {"/login", "/login"},
      {"/login/", "/login"},
      {"/login//", "/login"},  // only one trailing "/" is removed; empty parts drop
      {"/exam/info?id=3#top", "/exam/info"},
      {"/exam#frag?x", "/exam"},
      {"/?redirect=/home", "/index.html"},
      {"/index%2Ehtml", "/index.html"},
      {"/index%2ehtml", "/index.html"},
      {"/assets/%E6%95%B0%E6%8D%AE.json", "/assets/\xe6\x95\xb0\xe6\x8d\xae.json"},
      {"/assets/with%20space.csv", "/assets/with space.csv"},
      {"/assets%2Findex.js", "/assets/index.js"},  // decoded before splitting
      {"/Assets/Index.JS", "/Assets/Index.JS"},    // case is kept
      {"//assets///index.js", "/assets/index.js"},
      {"/assets\\index.js", "/assets/index.js"},
      {R"(\assets\sub\\x.js)", "/assets/sub/x.js"},
      {"/../etc/passwd", "/../etc/passwd"},  // ".." stays unresolved
      {"/assets/../index.html", "/assets/../index.html"},
      {"/%2e%2e/x", "/../x"},
      {"/a/./b", "/a/./b"},
      {"/%", "/%"},
      {"/%zz.js", "/%zz.js"},
      {"/%4", "/%4"},
      {"/%C3", "/\xEF\xBF\xBD"},
      {"/%FF%FE.js", "/\xEF\xBF\xBD\xEF\xBF\xBD.js"},
      {"/%E6%95x", "/\xEF\xBF\xBDx"},  // one replacement for the truncated sequence
      {"/%ED%A0%80", "/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is no UTF-8
      {"//", "/"},  // no parts: the bare root key, which the fallbacks resolve
      {"/%2F", "/"},
  };
  for (const PathCase& test : cases) {
    EXPECT_EQ(store_key_of_path(test.path), test.key) << "path: " << test.path;
  }
}

struct AddressCase {
  std::string address;
  // Still encoded and not normalised: "/login/" keeps its trailing slash here and loses it only
  // when the key is made.
  std::string path;
};

TEST(RequestPath, PathOfAddress) {
  const std::vector<AddressCase> cases{
      {"app://localhost/assets/x.js?v=1#f", "/assets/x.js"},
      {"app://localhost/", "/"},
      {"app://localhost", ""},
      {"app://localhost?x=1", ""},
      {"app://localhost#/login", ""},
      {"http://app.localhost:8080/login/", "/login/"},
      {"app://localhost/a?b=/c#d/e", "/a"},
      {"/plain/path?q", "/plain/path"},
      {"", ""},
  };
  for (const AddressCase& test : cases) {
    EXPECT_EQ(path_of_address(test.address), test.path) << "address: " << test.address;
  }
}

TEST(RequestPath, StoreKeyOfAddress) {
  EXPECT_EQ(store_key_of_address("app://localhost/"), "/index.html");
  EXPECT_EQ(store_key_of_address("app://localhost"), "/index.html");
  EXPECT_EQ(store_key_of_address("app://localhost/login/?a=1#b"), "/login");
  EXPECT_EQ(store_key_of_address("app://localhost/index%2Ehtml"), "/index.html");
}

// Order is part of the contract, as the vectors are compared element by element: the exact key,
// then with ".html", then as a directory index, then the entry page.
TEST(RequestPath, CandidateKeysEndWithTheEntryPage) {
  EXPECT_EQ(
      candidate_keys("/login"),
      (std::vector<std::string>{"/login", "/login.html", "/login/index.html", "/index.html"}));
  // The root doesn't produce "//index.html", and the repeated "/index.html" is kept, so callers
  // can't assume distinct candidates.
  EXPECT_EQ(candidate_keys("/"),
            (std::vector<std::string>{"/", "/.html", "/index.html", "/index.html"}));
}

// An invalid run gives one U+FFFD for each longest piece that could still have begun a valid
// sequence. F0 9F 98 is a proper start cut short, so it gives one. F4 can't be followed by 90, so
// each of the four bytes in F4 90 80 80 is replaced by itself.
TEST(PercentDecode, KeepsValidUtf8AndReplacesEachInvalidSubpart) {
  EXPECT_EQ(percent_decode("a%20b%2fc"), "a b/c");
  EXPECT_EQ(percent_decode("100%"), "100%");
  EXPECT_EQ(percent_decode("%g0%0"), "%g0%0");
  EXPECT_EQ(percent_decode("%F0%9F%98%80"), "\xF0\x9F\x98\x80");
  // Raw bytes that are not UTF-8 are replaced as well, not only decoded ones.
  EXPECT_EQ(percent_decode("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong "/"
  EXPECT_EQ(percent_decode("%F4%90%80%80"),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // above U+10FFFF
  EXPECT_EQ(percent_decode("%F0%9F%98"), "\xEF\xBF\xBD");         // truncated at the end
  EXPECT_EQ(percent_decode("%E2%82%ACok"), "\xE2\x82\xACok");
}

}  // namespace
}  // namespace kestrova::web

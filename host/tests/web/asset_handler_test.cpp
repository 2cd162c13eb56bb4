/*
 * Sends addresses to the asset handler and checks which stored file answers and with what type,
 * body and headers. The tests run on real stores built from a few small files, so a request passes
 * through key lookup and decompression as well. A path that matches no file is answered with
 * /index.html, whereas a damaged entry, or a store without that page, gives an error.
 */
#include "web/asset_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/build/store_builder.hpp"

namespace kestrova::web {
namespace {

using namespace std::string_literals;
using store::Bytes;
using store::SourceFile;

const std::string kOrigin = "app://localhost";
const std::string kIndexHtml = R"(<!doctype html><script type="module" src="/assets/index.js">)";
const std::string kIndexJs = R"(import{createApp as e}from"./vue.js";e({}).mount("#app");)";
// A minimal gzip member (of an empty file) as Vite's compression plugin writes them.
const std::string kGzip =
    "\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00"s;
// The s suffix keeps the full length of the literal. Without it the string would end at the first
// zero byte, which here is the very first one, and be empty.
const std::string kIcon = "\x00\x00\x01\x00\x01\x00\x01\x01\x00\x00\x01\x00\x20\x00"s;
const std::string kMp3 = "ID3\x04\x00\x00\x00\x00\x00\x00"s;
const std::string kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";

Bytes bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

// The script and its .gz copy have different contents, so serving one for the other would show.
// "/docs.html" and "/guide/index.html" are there to be reached by shorter addresses.
std::vector<SourceFile> front_end_files() {
  return {
      {"/index.html", bytes_of(kIndexHtml)},
      {"/favicon.ico", bytes_of(kIcon)},
      {"/assets/index.js", bytes_of(kIndexJs)},
      {"/assets/index.js.gz", bytes_of(kGzip)},
      {"/assets/index.css", bytes_of("#app{height:100%}")},
      {"/assets/logo.svg", bytes_of(kSvg)},
      {"/assets/alert.mp3", bytes_of(kMp3)},
      {"/docs.html", bytes_of("<p>docs</p>")},
      {"/guide/index.html", bytes_of("<p>guide</p>")},
  };
}

class AssetHandler : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<SourceFile> files = front_end_files();
    // Brotli quality 5, a window of 18 bits and one thread, which is quick enough to repeat for
    // each test.
    Result<store::BuiltStore> built = store::build_store(files, {5, 18, 1});
    ASSERT_TRUE(built.ok()) << built.error();
    built_ = std::make_unique<store::BuiltStore>(std::move(built).value());
  }

  [[nodiscard]] store::Store store() const { return built_->store(); }

  // Filled in SetUp; store() and the tests read from it, so it must outlive their use of its
  // parts.
  std::unique_ptr<store::BuiltStore> built_;
};

// One request and its expected answer. The served key is compared with the response and also
// selects the file whose contents the body must equal.
struct RequestCase {
  std::string address;
  std::string served_key;
  std::string content_type;
};

TEST_F(AssetHandler, AnswersEveryRequestWithAFile) {
  // Query and fragment do not take part in the match, and a backslash counts as a slash. Upper and
  // lower case differ, so "/Assets/index.js" gets the page and not the script. A leading ".." is
  // not folded away: "/../assets/index.js" gets the page too. "/docs" finds "/docs.html",
  // "/guide/" finds the index page below it, and the lone byte %FF leads to the page instead of an
  // error.
  const std::vector<RequestCase> cases{
      {"app://localhost", "/index.html", "text/html"},
      {"app://localhost/", "/index.html", "text/html"},
      {"app://localhost/login", "/index.html", "text/html"},
      {"app://localhost/login/", "/index.html", "text/html"},
      {"app://localhost/exam/info?id=7#section", "/index.html", "text/html"},
      {"app://localhost/index%2Ehtml", "/index.html", "text/html"},
      {"app://localhost/INDEX.HTML", "/index.html", "text/html"},
      {"app://localhost/Assets/index.js", "/index.html", "text/html"},
      {"app://localhost/assets/index.js", "/assets/index.js", "text/javascript"},
      {"app://localhost/assets/index.js?v=3", "/assets/index.js", "text/javascript"},
      {"app://localhost/assets\\index.js", "/assets/index.js", "text/javascript"},
      {"app://localhost/assets/missing-chunk.js", "/index.html", "text/html"},
      {"app://localhost/assets/../index.html", "/index.html", "text/html"},
      {"app://localhost/../assets/index.js", "/index.html", "text/html"},
      {"app://localhost/assets/index.css", "/assets/index.css", "text/css"},
      {"app://localhost/assets/index.js.gz", "/assets/index.js.gz", "application/gzip"},
      {"app://localhost/favicon.ico", "/favicon.ico", "image/vnd.microsoft.icon"},
      {"app://localhost/assets/logo.svg", "/assets/logo.svg", "image/svg+xml"},
      {"app://localhost/assets/alert.mp3", "/assets/alert.mp3", "audio/mpeg"},
      {"app://localhost/docs", "/docs.html", "text/html"},
      {"app://localhost/guide/", "/guide/index.html", "text/html"},
      {"app://localhost/%FF", "/index.html", "text/html"},
  };
  const std::vector<SourceFile> files = front_end_files();
  for (const RequestCase& test : cases) {
    const Result<Response> response = handle_asset_request(store(), test.address, kOrigin);
    ASSERT_TRUE(response.ok()) << test.address << ": " << response.error();
    // The fallback answers with 200 as well, not with 404, so an address such as "/login" loads
    // the page like any other document.
    EXPECT_EQ(response.value().status, 200) << test.address;
    EXPECT_EQ(response.value().served_key, test.served_key) << test.address;
    EXPECT_EQ(response.value().header(kContentTypeHeader), test.content_type) << test.address;
    // The expected bytes come from the source list and not from the store, so an error in packing
    // or unpacking cannot hide on both sides.
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&](const SourceFile& f) { return f.key == test.served_key; });
    // Stops before end() is dereferenced if a row names a key that is not among the files.
    ASSERT_NE(file, files.end());
    EXPECT_EQ(response.value().body, file->contents) << test.address;
  }
}

TEST_F(AssetHandler, NamesTheRequestingOriginAndSendsNoOtherHeaders) {
  const Result<Response> response =
      handle_asset_request(store(), "app://localhost/assets/index.js", "http://app.localhost");
  ASSERT_TRUE(response.ok()) << response.error();
  ASSERT_EQ(response.value().headers.size(), 2U);
  EXPECT_EQ(response.value().headers[0].name, "Content-Type");
  EXPECT_EQ(response.value().headers[0].value, "text/javascript");
  EXPECT_EQ(response.value().headers[1].name, "Access-Control-Allow-Origin");
  EXPECT_EQ(response.value().headers[1].value, "http://app.localhost");
}

// The .gz file is an entry like the others: only the store's own compression is undone, and the
// gzip bytes arrive still packed.
TEST_F(AssetHandler, GzipCopyIsServedAsStored) {
  const Result<Response> response =
      handle_asset_request(store(), "app://localhost/assets/index.js.gz", kOrigin);
  ASSERT_TRUE(response.ok()) << response.error();
  EXPECT_EQ(response.value().body, bytes_of(kGzip));
  EXPECT_EQ(response.value().header(kContentTypeHeader), "application/gzip");
}

TEST_F(AssetHandler, DamagedEntryIsAnErrorNotAFallback) {
  const store::BuiltStore::Parts& parts = built_->parts();
  Bytes data = parts.data;
  const std::size_t slot = *store().slot_of("/assets/index.js");
  const store::EntryRecord& entry = parts.entries[slot];
  for (std::size_t i = entry.offset; i < entry.offset + entry.length; ++i) {
    // The operand is promoted to int before ~ applies, so the cast brings the result back to eight
    // bits: 0x0F becomes 0xF0.
    data[i] = static_cast<std::uint8_t>(~data[i]);
  }
  // Hash key, displacements and entries are the intact ones, so the lookup still finds the
  // script's entry and fails only when it decodes the stream.
  const store::Store damaged(parts.hash_key, parts.displacements, parts.entries, data);
  const Result<Response> response =
      handle_asset_request(damaged, "app://localhost/assets/index.js", kOrigin);
  // Falling back here would hand HTML to a page that asked for a script and hide the damage.
  ASSERT_FALSE(response.ok());
  EXPECT_EQ(response.error().rfind("stored file \"/assets/index.js\": ", 0), 0U)
      << response.error();
}

// A suite of its own, since GoogleTest does not allow TEST and TEST_F in the same suite, and this
// store must lack the page that the fixture includes.
TEST(AssetHandlerWithoutEntryPage, UnknownPathIsAnError) {
  const std::vector<SourceFile> files{{"/assets/index.js", bytes_of(kIndexJs)}};
  const Result<store::BuiltStore> built = store::build_store(files, {5, 18, 1});
  ASSERT_TRUE(built.ok()) << built.error();
  const Result<Response> response =
      handle_asset_request(built.value().store(), "app://localhost/login", kOrigin);
  ASSERT_FALSE(response.ok());
  EXPECT_EQ(response.error(),
            "no stored file answers \"app://localhost/login\" and the store has no /index.html");
  // The missing page matters only when a fallback is needed; a path with a file of its own is
  // still answered.
  EXPECT_TRUE(
      handle_asset_request(built.value().store(), "app://localhost/assets/index.js", kOrigin).ok());
}

}  // namespace
}  // namespace kestrova::web

#pragma once
// The request handler of the application's own origin: answers every request of a window
// with a file of the store. Free of any window system; the platform layer passes the
// request's address and the requesting page's origin and sends the response on.

#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"
#include "store/bytes.hpp"
#include "store/store.hpp"

namespace kestrova::web {

inline constexpr std::string_view kContentTypeHeader = "Content-Type";
inline constexpr std::string_view kAllowOriginHeader = "Access-Control-Allow-Origin";

struct Header {
  std::string name;
  std::string value;
};

struct Response {
  int status = 200;
  std::vector<Header> headers;  // Content-Type, then Access-Control-Allow-Origin
  store::Bytes body;            // the file, decompressed; owned by the response
  std::string served_key;       // the store key that was served, after fallbacks

  // The value of the header named `name` (exact match), or "" when there is none.
  [[nodiscard]] std::string_view header(std::string_view name) const;
};

// Answers a request for `address` (the whole request URI, e.g.
// "app://localhost/assets/index.js?v=1"). The key that the address names is tried, then
// <key>.html, <key>/index.html and "/index.html"; the first stored one is served, so every
// path of the front end's router is answered with the entry page. The response has status
// 200, the file's content type and Access-Control-Allow-Origin = `requesting_origin`.
// Errors: a stored file that cannot be decompressed, or a store without "/index.html".
Result<Response> handle_asset_request(const store::Store& store, std::string_view address,
                                      std::string_view requesting_origin);

}  // namespace kestrova::web

/*
 * Turns a request address into a store key, picks the first candidate that the store holds and
 * wraps the decompressed file in a response. Candidates are probed with find, so just the chosen
 * file is decompressed.
 */
#include "web/asset_handler.hpp"

#include <optional>
#include <utility>

#include "web/content_type.hpp"
#include "web/request_path.hpp"

namespace kestrova::web {

std::string_view Response::header(std::string_view name) const {
  // The first match wins, and the returned view points into this response's headers.
  for (const Header& entry : headers) {
    if (entry.name == name) {
      return entry.value;
    }
  }
  return {};
}

Result<Response> handle_asset_request(const store::Store& store, std::string_view address,
                                      std::string_view requesting_origin) {
  const std::string key = store_key_of_address(address);
  std::optional<store::FoundEntry> entry;
  // For "/about" the probes are "/about", "/about.html", "/about/index.html" and "/index.html".
  for (const std::string& candidate : candidate_keys(key)) {
    entry = store.find(candidate);
    if (entry) {
      break;
    }
  }
  if (!entry) {
    return Error{"no stored file answers \"" + std::string(address) + "\" and the store has no " +
                 std::string(kEntryPageKey)};
  }
  Result<store::Bytes> body = store::read_entry(*entry);
  if (!body) {
    return Error{body.error()};
  }
  Response response;
  response.served_key = std::string(entry->key);
  // The body must be in place before the content type is chosen, since that reads its leading
  // bytes.
  response.body = std::move(body).value();
  response.headers.push_back(
      Header{std::string(kContentTypeHeader),
             std::string(content_type_of_file(response.served_key, response.body))});
  response.headers.push_back(
      Header{std::string(kAllowOriginHeader), std::string(requesting_origin)});
  return response;
}

}  // namespace kestrova::web

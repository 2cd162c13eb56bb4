/*
 * Reduces a request address to a store key such as "/a/b" and lists the keys to try for it. The
 * query and fragment are cut before percent-decoding, so an escaped "?" or "#" stays in the key.
 */
#include "web/request_path.hpp"

#include "web/percent_decode.hpp"

namespace kestrova::web {
namespace {

std::string_view cut_query_and_fragment(std::string_view path) {
  return path.substr(0, path.find_first_of("?#"));
}

}  // namespace

std::string_view path_of_address(std::string_view address) {
  const std::size_t scheme_end = address.find("://");
  if (scheme_end == std::string_view::npos) {
    return cut_query_and_fragment(address);
  }
  const std::string_view rest = address.substr(scheme_end + 3);
  const std::size_t path_start = rest.find_first_of("/?#");
  if (path_start == std::string_view::npos) {
    return {};
  }
  return cut_query_and_fragment(rest.substr(path_start));
}

std::string store_key_of_path(std::string_view path) {
  path = cut_query_and_fragment(path);
  if (path.ends_with('/')) {
    path.remove_suffix(1);
  }
  std::string decoded = percent_decode(path);
  // An empty path and "/" both arrive here empty and become "/index.html", as the loop below adds
  // the slash.
  if (decoded.empty()) {
    decoded = "index.html";
  } else if (decoded.front() == '/') {
    decoded.erase(0, 1);
  }
  std::string key;
  std::string_view rest = decoded;
  while (!rest.empty()) {
    // Splitting after decoding makes "%2F" a separator too, and empty parts vanish: "/a//b"
    // becomes "/a/b".
    const std::size_t separator = rest.find_first_of("/\\");
    const std::string_view part = rest.substr(0, separator);
    if (!part.empty()) {
      key += '/';
      key += part;
    }
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
  }
  return key.empty() ? "/" : key;
}

std::string store_key_of_address(std::string_view address) {
  return store_key_of_path(path_of_address(address));
}

std::vector<std::string> candidate_keys(const std::string& key) {
  // The check keeps the key "/" from producing "//index.html".
  const std::string folder = key.ends_with('/') ? key : key + "/";
  return {key, key + ".html", folder + "index.html", std::string(kEntryPageKey)};
}

}  // namespace kestrova::web

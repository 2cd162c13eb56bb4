#pragma once
// From the address of a request to the application's own origin to the store key it names.

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::web {

// The path of a request address such as "app://localhost/assets/x.js?v=1#f"
// ("/assets/x.js"): the part after "scheme://authority", cut at the first "?" or "#". An
// address without "://" is taken to be a path already.
std::string_view path_of_address(std::string_view address);

// The store key of a request path:
//   1. cut at the first "?" or "#";
//   2. remove one trailing "/";
//   3. percent-decode (UTF-8, invalid sequences become U+FFFD);
//   4. if empty, use "index.html", otherwise remove one leading "/";
//   5. split at "/" and "\", drop empty parts, join with "/" behind a leading "/".
// ".." parts stay as they are, so a path that climbs out finds no file.
std::string store_key_of_path(std::string_view path);

// store_key_of_path(path_of_address(address)).
std::string store_key_of_address(std::string_view address);

// The keys to try for a request, in order: the key itself, <key>.html, <key>/index.html and
// "/index.html" (the entry page, which routes in the page itself).
std::vector<std::string> candidate_keys(const std::string& key);

// The entry page's key: the answer to every path that names no file.
inline constexpr std::string_view kEntryPageKey = "/index.html";

}  // namespace kestrova::web

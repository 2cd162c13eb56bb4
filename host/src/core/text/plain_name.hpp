#pragma once
// Names that pages choose for windows and events: non-empty, made of ASCII
// letters, digits and the characters "-/:_".

#include <algorithm>
#include <string_view>

namespace kestrova {

inline bool is_plain_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '/' || c == ':' || c == '_';
  });
}

}  // namespace kestrova

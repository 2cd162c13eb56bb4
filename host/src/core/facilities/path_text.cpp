/*
 * Splits path text into drive, root and names, and resolves dots on the name list alone, without
 * looking at the file system. Callers parse first and then pick a resolver: one clamps or keeps a
 * surplus "..", the other reports it as an error.
 */
#include "facilities/path_text.hpp"

namespace kestrova::facilities {

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

PathText parse_path_text(std::string_view text) {
  PathText path;
  std::string_view rest = text;
  // For example, d:/a\b gives drive D and the names a and b.
  if (text.size() >= 2 && is_ascii_letter(text[0]) && text[1] == ':') {
    path.drive = upper(text[0]);
    path.rooted = true;
    rest = text.substr(2);
  } else if (!text.empty() && is_separator(text[0])) {
    path.rooted = true;
  }
  std::string name;
  for (const char c : rest) {
    if (is_separator(c)) {
      if (!name.empty()) {
        path.names.push_back(std::move(name));
        // A moved-from string has an unspecified value, so it is cleared before the next name.
        name.clear();
      }
    } else {
      name.push_back(c);
    }
  }
  if (!name.empty()) {
    path.names.push_back(std::move(name));
  }
  return path;
}

bool is_network_path(std::string_view text) {
  return text.size() >= 2 && is_separator(text[0]) && is_separator(text[1]);
}

std::vector<std::string> resolve_dots(const std::vector<std::string>& names, bool rooted) {
  std::vector<std::string> resolved;
  for (const auto& name : names) {
    if (name == ".") {
      continue;
    }
    if (name == "..") {
      // A kept ".." is no folder to step back from: relative a/../../b becomes ../b, while the
      // rooted form gives /b.
      if (!resolved.empty() && resolved.back() != "..") {
        resolved.pop_back();
      } else if (!rooted) {
        resolved.push_back(name);
      }
      continue;
    }
    resolved.push_back(name);
  }
  return resolved;
}

Result<std::vector<std::string>> resolve_dots_within_root(const std::vector<std::string>& names) {
  std::vector<std::string> resolved;
  for (const auto& name : names) {
    if (name == ".") {
      continue;
    }
    if (name == "..") {
      if (resolved.empty()) {
        return Error{"\"..\" climbs above the root"};
      }
      resolved.pop_back();
      continue;
    }
    resolved.push_back(name);
  }
  return resolved;
}

}  // namespace kestrova::facilities

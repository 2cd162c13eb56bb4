#pragma once
// Matching of a token sequence in which a "star" token stands for any run of
// items (none included) and every other token matches exactly one item. Used
// for characters within a name or an address, and for the names of a path.

#include <cstddef>

namespace kestrova::capabilities {

// Greedy matching with a single backtrack point: when a later token fails, the
// most recent star takes one more item. This is exact for this token model and
// linear in practice.
template <class Tokens, class Items, class IsStar, class Matches>
bool wildcard_match(const Tokens& tokens, const Items& items, IsStar is_star, Matches matches) {
  std::size_t token = 0;
  std::size_t item = 0;
  std::size_t star = tokens.size();  // no star seen yet
  std::size_t star_item = 0;
  while (item < items.size()) {
    if (token < tokens.size() && is_star(tokens[token])) {
      star = token++;
      star_item = item;
    } else if (token < tokens.size() && matches(tokens[token], items[item])) {
      ++token;
      ++item;
    } else if (star != tokens.size()) {
      token = star + 1;
      item = ++star_item;
    } else {
      return false;
    }
  }
  while (token < tokens.size() && is_star(tokens[token])) {
    ++token;
  }
  return token == tokens.size();
}

}  // namespace kestrova::capabilities

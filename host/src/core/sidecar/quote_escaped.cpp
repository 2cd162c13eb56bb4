/*
 * Copies the path byte by byte between the quotes: a\b, three bytes long, grows to six.
 */
#include "sidecar/quote_escaped.hpp"

namespace kestrova {

std::string quote_escaped(std::string_view path) {
  std::string quoted;
  quoted.reserve(path.size() + 2);
  quoted.push_back('"');
  for (const char character : path) {
    if (character == '\\' || character == '"') {
      quoted.push_back('\\');
    }
    quoted.push_back(character);
  }
  quoted.push_back('"');
  return quoted;
}

}  // namespace kestrova

#pragma once
// The script the host injects into every top-level page before the page's own
// scripts: the window's metadata and the low-level `invoke`.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kestrova::bridge {

struct BridgeMetadata {
  std::string label;    // the window's label
  std::string version;  // the application's version
  // Installation settings the pages may read; never anything the host alone needs.
  nlohmann::json settings = nlohmann::json::object();
};

std::string bridge_script(const BridgeMetadata& metadata, std::string_view token);

// 32 hexadecimal digits from the system's random source; empty on failure.
std::string make_token();

}  // namespace kestrova::bridge

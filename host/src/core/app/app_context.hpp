#pragma once
// The application context: fixed at build time, created once at start-up and
// read-only afterwards.

#include <string>

#include "app/version.hpp"
#include "app/window_config.hpp"

namespace kestrova::store {
class Store;
}

namespace kestrova::app {

struct Identity {
  std::string product_name;
  SemVer version;
  std::string identifier;  // keys the single instance and the data folders
};

struct PackageInfo {
  std::string name;
  std::string version;
  std::string description;
  std::string build_name;
  std::string company;
};

struct AppContext {
  Identity identity;
  PackageInfo package;
  WindowConfig main_window;
  const store::Store* assets = nullptr;  // the embedded front-end store
};

// Fills identity, package information and the main window from the compiled
// configuration; the caller attaches the store.
AppContext make_configured_context();

// The application identifier alone, for what runs before the context exists.
std::string configured_identifier();

}  // namespace kestrova::app

/*
 * Copies the constants of the generated configuration header into the runtime types.
 * make_configured_context parses the version first and throws if it is malformed, then assembles
 * the identity, package details and main window; the store pointer is left null for the caller.
 */
#include "app/app_context.hpp"

#include <stdexcept>

#include "app/app_config_generated.hpp"

namespace kestrova::app {

namespace gen = generated;

namespace {

// maximized and center are not set here, so they keep the false defaults of WindowConfig.
WindowConfig configured_main_window() {
  WindowConfig window;
  window.label = gen::kWindowLabel;
  window.url = gen::kWindowUrl;
  window.title = gen::kProductName;
  window.size = {gen::kWindowWidth, gen::kWindowHeight};
  window.min_size = LogicalSize{gen::kWindowMinWidth, gen::kWindowMinHeight};
  window.fullscreen = gen::kWindowFullscreen;
  window.always_on_top = gen::kWindowAlwaysOnTop;
  window.transparent = gen::kWindowTransparent;
  window.decorations = gen::kWindowDecorations;
  window.resizable = gen::kWindowResizable;
  window.maximizable = gen::kWindowMaximizable;
  window.minimizable = gen::kWindowMinimizable;
  window.closable = gen::kWindowClosable;
  window.focus = gen::kWindowFocus;
  window.visible = gen::kWindowVisible;
  window.drag_drop_enabled = gen::kWindowDragDropEnabled;
  return window;
}

}  // namespace

std::string configured_identifier() { return gen::kIdentifier; }

AppContext make_configured_context() {
  const auto version = parse_semver(gen::kVersion);
  if (!version) {
    // The configuration is compiled in; a bad version is a build defect.
    throw std::logic_error(std::string("invalid version in the configuration: ") + gen::kVersion);
  }
  AppContext context;
  // The identity holds the version as parsed numbers, while the package below keeps the configured
  // text.
  context.identity = {gen::kProductName, *version, configured_identifier()};
  context.package = {gen::kProductName, gen::kVersion, gen::kPackageDescription, gen::kBuildName,
                     gen::kCompany};
  context.main_window = configured_main_window();
  return context;
}

}  // namespace kestrova::app

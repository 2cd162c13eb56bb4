// Entry that installs the shim on load, for pages run in a plain browser:
//  - bundled into the test build of the front end (VITE_KESTROVA_HOST_SHIM=true), or
//  - bundled on its own as a classic script for Playwright's page.addInitScript.
// Options come from `window.__KESTROVA_SHIM_OPTIONS__` (set by an earlier init script) and the
// label also from the query parameter `hostLabel`. A page that has a real host keeps it.

import type { HostShimOptions } from './hostShim'
import { installHostShim } from './index'

declare global {
  interface Window {
    __KESTROVA_SHIM_OPTIONS__?: HostShimOptions
  }
}

if (window.__KESTROVA__ === undefined) {
  installHostShim(window.__KESTROVA_SHIM_OPTIONS__ ?? {})
}

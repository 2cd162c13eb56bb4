// Installing the shim as this page's host. Never imported by the application itself: tests import
// it, and a test build (VITE_KESTROVA_HOST_SHIM=true) loads it through ./install.

import { HostShim } from './hostShim'
import type { HostShimOptions } from './hostShim'

export { HostShim } from './hostShim'
export type { HostShimOptions, ShimCall, ShimEmission, ShimRequest, ShimResponse } from './hostShim'
export type { SidecarScript } from './commands'
export type { ShimListener } from './eventHub'
export { MemoryFileSystem, ShimFailure } from './memoryFs'
export type { ShimDirEntry } from './memoryFs'
export type { ScreenSize, ShimWindowInit, ShimWindowState } from './windowRegistry'

declare global {
  interface Window {
    /** The installed shim, for tests that reach the page from outside (page.evaluate). */
    __KESTROVA_SHIM__?: HostShim
  }
}

const installed = new WeakSet<object>()

/**
 * Makes a shim this page's host: defines `window.__KESTROVA__` (and `window.__KESTROVA_SHIM__`).
 * A shim installed earlier is replaced; a real host's bridge is never touched (that throws).
 */
export function installHostShim(options: HostShimOptions = {}): HostShim {
  const current = window.__KESTROVA__
  if (current !== undefined && !installed.has(current)) {
    throw new Error('A real Kestrova host bridge is present; the host shim is not installed')
  }
  const shim = new HostShim(options)
  installed.add(shim.bridge)
  for (const [name, value] of [
    ['__KESTROVA__', shim.bridge],
    ['__KESTROVA_SHIM__', shim],
  ] as const) {
    Object.defineProperty(window, name, {
      value,
      enumerable: false,
      configurable: true,
      writable: false,
    })
  }
  return shim
}

/** Removes an installed shim (and only a shim) from the page. */
export function uninstallHostShim(): void {
  const current = window.__KESTROVA__
  if (current === undefined) return
  if (!installed.has(current)) {
    throw new Error('The Kestrova host bridge of this page is not a shim; it is left in place')
  }
  delete window.__KESTROVA__
  delete window.__KESTROVA_SHIM__
}

// @vitest-environment node
// How the shim reaches a page outside Vitest: as a classic script for Playwright's
// page.addInitScript, and through the test build's flag. Both are built here with Vite itself.

import { dirname, join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { createContext, runInContext } from 'node:vm'

import type { Rollup } from 'vite'
import { build } from 'vite'
import { afterEach, describe, expect, it } from 'vitest'

import type { HostBridge } from '../../core'
import type { HostShim } from '../index'

const hostFolder = join(dirname(fileURLToPath(import.meta.url)), '..', '..')
const SHIM_MARK = 'the host shim has no answer'

async function bundle(entry: string, format: 'iife' | 'es'): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: 'silent',
    root: join(hostFolder, '..', '..'),
    mode: 'production',
    build: {
      write: false,
      minify: false,
      target: 'es2022',
      lib: { entry: join(hostFolder, entry), formats: [format], name: 'KestrovaHostShim' },
    },
  })
  const outputs = (Array.isArray(result) ? result : [result]) as Rollup.RollupOutput[]
  return outputs
    .flatMap((output) => output.output)
    .map((item) => (item.type === 'chunk' ? item.code : ''))
    .join('\n')
}

afterEach(() => {
  delete process.env.VITE_KESTROVA_HOST_SHIM
})

describe('the install script', () => {
  it('installs a shim labelled by the query string in a page without a host', async () => {
    const script = await bundle('shim/install.ts', 'iife')
    // A page's global scope: `window` is the global object itself, as in a browser.
    const page: Record<string, unknown> = {
      location: new URL('http://localhost:8080/dialog?hostLabel=dialog'),
      URLSearchParams,
      TextEncoder,
      TextDecoder,
      queueMicrotask,
      setTimeout,
      console,
      __KESTROVA_SHIM_OPTIONS__: { settings: { analyticsSiteId: 's' } },
    }
    page.window = page
    createContext(page)
    // A classic script, as page.addInitScript runs it: no module scope, no imports.
    runInContext(script, page)
    const bridge = page.__KESTROVA__ as HostBridge
    expect(bridge.metadata.label).toBe('dialog')
    expect(bridge.metadata.settings).toEqual({ analyticsSiteId: 's' })
    await expect(bridge.invoke('fs|exists', { path: 'C:\\Users\\student\\Desktop' })).resolves.toBe(
      true,
    )
    const shim = page.__KESTROVA_SHIM__ as HostShim
    expect(shim.calls.map((call) => call.command)).toEqual(['fs|exists'])
  }, 30_000)
})

describe('the bridge bundle', () => {
  it('leaves the shim out of a production build and takes it into a test build', async () => {
    expect(await bundle('index.ts', 'es')).not.toContain(SHIM_MARK)
    process.env.VITE_KESTROVA_HOST_SHIM = 'true'
    expect(await bundle('index.ts', 'es')).toContain(SHIM_MARK)
  }, 30_000)
})

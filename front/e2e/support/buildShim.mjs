// The test build of the front end: the host shim is bundled in and installs itself before any
// page code, so the client core runs in a plain browser. The test-only widget pages are built
// with it (testBuild.vite.config.ts).
//
// `npm run test:browser` builds it once and names the folder in KESTROVA_SHIM_PREBUILT; a test
// file run on its own builds it into KESTROVA_SHIM_OUT (default dist-shim), so that test runs
// side by side can keep apart.

import { spawn } from 'node:child_process'
import { resolve as resolvePath } from 'node:path'
import { fileURLToPath } from 'node:url'

export const FRONT_ROOT = fileURLToPath(new URL('../..', import.meta.url))

/**
 * The exam room's stand-in storefront at the room's fixed port (`make console`); suites whose room
 * takes a free port route this address to it.
 */
export const ROOM_STOREFRONT_URL = 'http://127.0.0.1:48080/mall-storefront'

/** The test build's Vite config: the entry page and the test-only widget pages. */
const TEST_BUILD_CONFIG = fileURLToPath(new URL('../testBuild.vite.config.ts', import.meta.url))

export function shimOutDir() {
  return resolvePath(FRONT_ROOT, process.env.KESTROVA_SHIM_OUT ?? 'dist-shim')
}

/** The build of this process, made once however many suites or benchmarks ask for it. */
let built

export function buildShimFront() {
  const prebuilt = process.env.KESTROVA_SHIM_PREBUILT
  if (prebuilt) return Promise.resolve(prebuilt)
  built ??= new Promise((resolve, reject) => {
    const outDir = shimOutDir()
    const child = spawn('npx', ['vite', 'build', '--config', TEST_BUILD_CONFIG, '--outDir', outDir, '--emptyOutDir', '--logLevel', 'warn'], {
      cwd: FRONT_ROOT,
      env: { VITE_MALL_STOREFRONT_URL: ROOM_STOREFRONT_URL, ...process.env, VITE_KESTROVA_HOST_SHIM: 'true' },
      stdio: ['ignore', 'inherit', 'inherit'],
    })
    child.on('error', reject)
    child.on('exit', (code) => (code === 0 ? resolve(outDir) : reject(new Error(`vite build exited ${code}`))))
  })
  return built
}

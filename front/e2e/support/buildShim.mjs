// The test build of the front end: the host shim is bundled in and installs itself before any
// page code, so the client core runs in a plain browser.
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

export function shimOutDir() {
  return resolvePath(FRONT_ROOT, process.env.KESTROVA_SHIM_OUT ?? 'dist-shim')
}

export function buildShimFront() {
  const prebuilt = process.env.KESTROVA_SHIM_PREBUILT
  if (prebuilt) return Promise.resolve(prebuilt)
  const outDir = shimOutDir()
  return new Promise((resolve, reject) => {
    const child = spawn('npx', ['vite', 'build', '--outDir', outDir, '--emptyOutDir', '--logLevel', 'warn'], {
      cwd: FRONT_ROOT,
      env: { VITE_MALL_STOREFRONT_URL: ROOM_STOREFRONT_URL, ...process.env, VITE_KESTROVA_HOST_SHIM: 'true' },
      stdio: ['ignore', 'inherit', 'inherit'],
    })
    child.on('error', reject)
    child.on('exit', (code) => (code === 0 ? resolve(outDir) : reject(new Error(`vite build exited ${code}`))))
  })
}

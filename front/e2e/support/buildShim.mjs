// The test build of the front end: the host shim is bundled in and installs itself before any
// page code, so the client core runs in a plain browser.

import { spawn } from 'node:child_process'
import { fileURLToPath } from 'node:url'

export const FRONT_ROOT = fileURLToPath(new URL('../..', import.meta.url))
export const SHIM_DIST = fileURLToPath(new URL('../../dist-shim', import.meta.url))

export function buildShimFront() {
  return new Promise((resolve, reject) => {
    const child = spawn('npx', ['vite', 'build', '--outDir', 'dist-shim', '--emptyOutDir', '--logLevel', 'warn'], {
      cwd: FRONT_ROOT,
      env: { ...process.env, VITE_KESTROVA_HOST_SHIM: 'true' },
      stdio: ['ignore', 'inherit', 'inherit'],
    })
    child.on('error', reject)
    child.on('exit', (code) => (code === 0 ? resolve(SHIM_DIST) : reject(new Error(`vite build exited ${code}`))))
  })
}

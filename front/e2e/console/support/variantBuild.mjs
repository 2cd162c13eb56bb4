// Test builds of the front end with build settings of their own (the captcha is a build
// setting), beside the shared test build: same sources, the host shim inside.

import { spawn } from 'node:child_process'

import { FRONT_ROOT, shimOutDir } from '../../support/buildShim.mjs'

/**
 * Builds the front end with `env` added into `<test build folder>-<name>`; resolves with the
 * folder. Each run rebuilds: the settings are compiled in.
 */
export function buildVariant(name, env) {
  const outDir = `${shimOutDir()}-${name}`
  return new Promise((resolve, reject) => {
    const child = spawn('npx', ['vite', 'build', '--outDir', outDir, '--emptyOutDir', '--logLevel', 'error'], {
      cwd: FRONT_ROOT,
      env: { ...process.env, VITE_KESTROVA_HOST_SHIM: 'true', ...env },
      stdio: ['ignore', 'inherit', 'inherit'],
    })
    child.on('error', reject)
    child.on('exit', (code) => (code === 0 ? resolve(outDir) : reject(new Error(`vite build of ${name} exited ${code}`))))
  })
}

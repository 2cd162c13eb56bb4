// Runs every browser test file under e2e/ one after another (the exam-room doubles take fixed
// ports), over one test build of the front end made first, then the settings-window suite.

import { spawnSync } from 'node:child_process'
import { fileURLToPath } from 'node:url'

import { buildShimFront } from './support/buildShim.mjs'

const here = fileURLToPath(new URL('.', import.meta.url))
const built = await buildShimFront()
const env = { ...process.env, KESTROVA_SHIM_PREBUILT: built }

const steps = [
  ['node', ['--test', '--test-concurrency=1', here]],
  ['node', [fileURLToPath(new URL('./systemSetting/run.mjs', import.meta.url))]],
]
for (const [command, args] of steps) {
  const run = spawnSync(command, args, { stdio: 'inherit', env })
  if (run.status !== 0) process.exit(run.status ?? 1)
}

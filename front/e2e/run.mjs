// Runs every browser test file under e2e/ over one test build of the front end made first, then
// the settings-window suite.
//
// Suites that start the exam room on its fixed ports (the student's pages: the local agent and
// judge have fixed addresses) run one after another. The console suites take free ports, so they
// run side by side, KESTROVA_BROWSER_JOBS at a time (default: half the processors, at least 2).

import { spawnSync } from 'node:child_process'
import { readdirSync, readFileSync } from 'node:fs'
import { availableParallelism } from 'node:os'
import { join, relative } from 'node:path'
import { fileURLToPath } from 'node:url'

import { buildShimFront } from './support/buildShim.mjs'

const here = fileURLToPath(new URL('.', import.meta.url))

/** Every *.test.mjs below `folder`. */
function testFiles(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name)
    if (entry.isDirectory()) return entry.name === 'node_modules' ? [] : testFiles(path)
    return entry.name.endsWith('.test.mjs') ? [path] : []
  })
}

/** A console suite that does not start the room itself on the fixed ports. */
function takesFreePorts(file) {
  return relative(here, file).startsWith('console/') && !readFileSync(file, 'utf8').includes('useExamRoomSuite(')
}

const files = testFiles(here).sort()
const parallel = files.filter(takesFreePorts)
const serial = files.filter((file) => !takesFreePorts(file))
const jobs = Number(process.env.KESTROVA_BROWSER_JOBS) || Math.max(2, Math.floor(availableParallelism() / 2))

const buildStart = Date.now()
const built = await buildShimFront()
console.info(`browser step test build: ${Math.round((Date.now() - buildStart) / 1000)} s`)
const env = { ...process.env, KESTROVA_SHIM_PREBUILT: built }
const steps = [
  ['suites on fixed ports', 'node', ['--test', '--test-concurrency=1', ...serial]],
  [`console suites, ${jobs} at a time`, 'node', ['--test', `--test-concurrency=${jobs}`, ...parallel]],
  ['settings window', 'node', [fileURLToPath(new URL('./systemSetting/run.mjs', import.meta.url))]],
]
let failed = 0
// Every step runs, so that one run reports every failing suite; each prints its time, as the
// stages of `make test` do.
for (const [name, command, args] of steps) {
  const start = Date.now()
  const run = spawnSync(command, args, { stdio: 'inherit', env })
  if (run.status !== 0) failed = run.status ?? 1
  console.info(`browser step ${name}: ${Math.round((Date.now() - start) / 1000)} s (exit ${run.status})`)
}
process.exit(failed)

// The widget test page (widgetBench/): built once per suite from the front end's sources with
// the host shim inside, served beside a console exam room, opened signed in as the administrator.

import { spawn } from 'node:child_process'
import { fileURLToPath } from 'node:url'
import { after, before } from 'node:test'

import { consoleOf, contextWithStorage, launchBrowser } from '../../support/browser.mjs'
import { FRONT_ROOT, shimOutDir } from '../../support/buildShim.mjs'
import { addShimOptions } from '../../support/examRoomSuite.mjs'
import { startTestExamRoom } from '../../support/examRoom.mjs'
import { startStaticServer } from '../../support/staticServer.mjs'
import { CONSOLE_ROOM_PORTS, consoleStorage, signInConsole } from './consoleSession.mjs'

const CONFIG = fileURLToPath(new URL('../widgetBench/vite.config.ts', import.meta.url))
export const BENCH_PATH = '/e2e/console/widgetBench/index.html'

/** Builds the test-only page of Vite config `config` into the shim folder suffixed `name`; resolves with the folder. */
export function buildTestPage(config, name) {
  const outDir = `${shimOutDir()}-${name}`
  return new Promise((resolve, reject) => {
    const child = spawn('npx', ['vite', 'build', '--config', config, '--outDir', outDir, '--emptyOutDir', '--logLevel', 'error'], {
      cwd: FRONT_ROOT,
      env: { ...process.env, VITE_KESTROVA_HOST_SHIM: 'true' },
      stdio: ['ignore', 'inherit', 'inherit'],
    })
    child.on('error', reject)
    child.on('exit', (code) => (code === 0 ? resolve(outDir) : reject(new Error(`vite build of the widget page exited ${code}`))))
  })
}

/**
 * Registers the suite's hooks; the returned object gets {front, room, browser} in before().
 * Another test-only page is built instead when `config` (its Vite config), `name` (the build
 * folder's suffix) and `path` (its page's path) are given.
 */
export function useWidgetBench({ config = CONFIG, name = 'widgets', path = BENCH_PATH } = {}) {
  const suite = { benchPath: path }
  const started = []
  before(async () => {
    const front = await startStaticServer(await buildTestPage(config, name))
    started.push(() => front.close())
    const room = await startTestExamRoom({ ports: CONSOLE_ROOM_PORTS, frontOrigin: front.url })
    started.push(() => room.stop())
    const browser = await launchBrowser()
    started.push(() => browser.close())
    Object.assign(suite, { front, room, browser })
  })
  after(async () => {
    while (started.length > 0) await started.pop()()
  })
  return suite
}

/**
 * Opens a section of the page signed in as the administrator; resolves with
 * {context, page, lines, tokens, requested (every address the page asked for)}.
 */
export async function openBench({ front, room, browser, benchPath = BENCH_PATH }, show, { settings = {}, query = {} } = {}) {
  const tokens = await signInConsole(room)
  const context = await contextWithStorage(browser, consoleStorage(room, tokens))
  await addShimOptions(context, { label: 'home', settings: { ...room.hostSettings, ...settings } })
  const requested = []
  context.on('request', (request) => requested.push(request.url()))
  const page = await context.newPage()
  const lines = consoleOf(page)
  const address = new URL(`${front.url}${benchPath}`)
  address.searchParams.set('show', show)
  for (const [key, value] of Object.entries(query)) address.searchParams.set(key, value)
  await page.goto(address.href)
  return { context, page, lines, tokens, requested }
}

// The widget test pages (widgetBench/ and the others of testBuild.vite.config.ts), part of the
// test build: served beside a console exam room, opened signed in as the administrator.

import { after, before } from 'node:test'

import { consoleOf, contextWithStorage, launchBrowser } from '../../support/browser.mjs'
import { buildShimFront } from '../../support/buildShim.mjs'
import { addShimOptions } from '../../support/examRoomSuite.mjs'
import { startTestExamRoom } from '../../support/examRoom.mjs'
import { startStaticServer } from '../../support/staticServer.mjs'
import { CONSOLE_ROOM_PORTS, consoleStorage, signInConsole } from './consoleSession.mjs'

export const BENCH_PATH = '/e2e/console/widgetBench/index.html'

/**
 * Registers the suite's hooks; the returned object gets {front, room, browser} in before().
 * `path` names another test-only page of the test build.
 */
export function useWidgetBench({ path = BENCH_PATH } = {}) {
  const suite = { benchPath: path }
  const started = []
  before(async () => {
    const front = await startStaticServer(await buildShimFront())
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

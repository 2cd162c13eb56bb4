// Steps of this area's hand-written list tests: open a list page with its first page loaded, and
// narrow the list to the rows a text filter finds.

import { openConsoleRoute, PAGE_WAIT_MS } from '../support/consoleSession.mjs'
import { action, filterInput, logMark, nextRequest, rowWith, waitForList, waitForLoaded } from '../support/listPage.mjs'

/** The steps for the list page at `route`, whose page call is `pagePath` (below /admin-api). */
export function listSteps(suite, route, pagePath) {
  async function open(options) {
    const mark = logMark(suite.room)
    const opened = await openConsoleRoute(suite, route, options)
    await nextRequest(suite.room, 'GET', pagePath, mark)
    await waitForList(opened.page, opened.lines)
    return opened
  }

  async function showOnly(page, lines, field, text) {
    const mark = logMark(suite.room)
    await filterInput(page, field).fill(text)
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', pagePath, mark)
    await waitForLoaded(page, lines)
    await rowWith(page, text).first().waitFor({ timeout: PAGE_WAIT_MS })
  }

  return { open, showOnly }
}

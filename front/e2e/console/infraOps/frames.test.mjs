// The monitoring frames against the exam room: an empty configuration key frames the exam
// server's own console page (never the client itself, whose start in a framed window would sign
// the administrator out), a configured address replaces the default.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { logMark, nextRequest } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** Opens a frame page; resolves once its key was read, with the framed page's heading. */
async function openFrame(route, key) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, route)
  const read = await nextRequest(suite.room, 'GET', '/infra/config/get-value-by-key', mark)
  assert.equal(read.query.get('key'), key)
  const heading = opened.page.frameLocator('.kestrova-iframe__frame').locator('[data-monitor-page]')
  await waitWithConsole(heading.waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  return { ...opened, heading }
}

const frameSrc = (page) => page.locator('.kestrova-iframe__frame').getAttribute('src')

test('an empty key frames the exam server\'s own page, and the console stays signed in', async () => {
  const { context, page, heading } = await openFrame('/infra/druid', 'url.druid')
  try {
    assert.equal(await frameSrc(page), `${suite.room.server.url}/druid/index.html`)
    assert.equal((await heading.textContent()).trim(), 'Druid 监控')
    assert.ok(await page.evaluate(() => localStorage.getItem('ACCESS_TOKEN')), 'the access token is still stored')
    await shoot(page, 'infra-druid')
  } finally {
    await context.close()
  }
})

test('a configured address replaces the default one', async () => {
  const token = await adminToken(suite.room)
  const { list } = await consoleCall(suite.room, 'GET', '/infra/config/page', { token, query: { pageNo: 1, pageSize: 10, key: 'url.swagger' } })
  const config = list.find((row) => row.key === 'url.swagger')
  const configured = `${suite.room.server.url}/admin/applications`
  await consoleCall(suite.room, 'PUT', '/infra/config/update', { token, body: { ...config, value: configured } })
  const { context, page, heading } = await openFrame('/infra/swagger', 'url.swagger')
  try {
    assert.equal(await frameSrc(page), configured)
    assert.equal((await heading.textContent()).trim(), 'Spring Boot Admin')
  } finally {
    await context.close()
  }
})

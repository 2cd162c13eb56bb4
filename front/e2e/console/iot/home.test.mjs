// The IoT overview against the exam room: the range buttons and the charts it draws.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

test('the overview asks for a week first and 最近1小时 for 3,600,000 ms ending now', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/iot/home')
  try {
    const first = await nextRequest(suite.room, 'GET', '/iot/statistics/get-log-summary', mark)
    assert.equal(Number(first.query.get('endTime')) - Number(first.query.get('startTime')), 604_800_000)
    await page.locator('[data-counter="device"]', { hasText: '24' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-gauge="online"] canvas').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-home')

    const clicked = logMark(suite.room)
    const before = Date.now()
    await page.locator('[data-range="1h"]').click()
    const hour = await nextRequest(suite.room, 'GET', '/iot/statistics/get-log-summary', clicked)
    const start = Number(hour.query.get('startTime'))
    const end = Number(hour.query.get('endTime'))
    assert.equal(end - start, 3_600_000)
    assert.ok(end >= before && end <= Date.now())
  } finally {
    await context.close()
  }
})

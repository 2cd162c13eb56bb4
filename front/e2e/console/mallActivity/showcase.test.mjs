// The activity showcase fields and their pickers on a test page of their own (showcaseBench/):
// chosen ids are read back through the kind's list-by-ids, the picker may offer running
// activities only, and choosing or removing changes the field's value.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PAGE_WAIT_MS, waitWithConsole } from '../support/consoleSession.mjs'
import { logMark, nextRequest } from '../support/listPage.mjs'
import { openBench, useWidgetBench } from '../support/widgetBench.mjs'

const suite = useWidgetBench({
  path: '/e2e/console/mallActivity/showcaseBench/index.html',
})

async function resultOf(page, kind, expected) {
  const box = page.locator(`[data-result="${kind}"]`)
  await page.waitForFunction(([element, text]) => element.textContent.trim() === text, [await box.elementHandle(), expected], { timeout: PAGE_WAIT_MS })
}

test('flash sales [3,5] are read through list-by-ids and shown; removing one leaves [5]', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openBench(suite, 'showcases', { query: { ids: '3,5' } })
  try {
    const read = await nextRequest(suite.room, 'GET', '/promotion/seckill-activity/list-by-ids', mark)
    assert.equal(read.query.get('ids'), '3,5')
    const field = page.locator('[data-kind="seckill"]')
    await waitWithConsole(field.locator('[data-activity="5"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.deepEqual(await field.locator('[data-activity]').evaluateAll((tiles) => tiles.map((tile) => tile.dataset.activity)), ['3', '5'])

    await field.locator('[data-activity="3"] [data-action="remove"]').click()
    await resultOf(page, 'seckill', '[5]')
  } finally {
    await context.close()
  }
})

test('a group-buy picker offering running activities only asks for status 0 and sets the chosen id', async () => {
  const { context, page, lines } = await openBench(suite, 'showcases', { query: { onlyEnabled: '1' } })
  try {
    const field = page.locator('[data-kind="combination"]')
    await waitWithConsole(field.locator('[data-action="choose-activity"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const mark = logMark(suite.room)
    await field.locator('[data-action="choose-activity"]').click()
    const asked = await nextRequest(suite.room, 'GET', '/promotion/combination-activity/page', mark)
    assert.equal(asked.query.get('status'), '0')
    const dialog = page.locator('.console-dialog', { hasText: '选择活动' }).last()
    await dialog.locator('[data-choose]').first().waitFor({ timeout: PAGE_WAIT_MS })
    // No status filter: the picker decides it.
    assert.equal(await dialog.locator('.el-form-item', { hasText: '活动状态' }).count(), 0)
    const statuses = await dialog.locator('.el-table__body .el-tag').allTextContents()
    assert.ok(statuses.length > 0 && statuses.every((text) => text.trim() === '开启'), statuses.join(','))

    const id = await dialog.locator('[data-choose]').first().getAttribute('data-choose')
    await dialog.locator(`[data-choose="${id}"]`).click()
    await resultOf(page, 'combination', id)
    await field.locator(`[data-activity="${id}"]`).waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

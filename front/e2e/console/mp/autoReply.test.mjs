// Automatic replies against the exam room: the Follow tab offers 新增 only while it has no rule,
// and a new keyword rule is sent with its request and its reply.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, openOptions, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

async function openTab(page, kind) {
  const mark = logMark(suite.room)
  await page.locator(`[data-auto-reply-tab="${kind}"]`).click()
  const read = await nextRequest(suite.room, 'GET', '/mp/auto-reply/page', mark)
  assert.equal(read.query.get('type'), String(kind))
}

test('the Follow tab hides 新增 while a rule exists; a keyword rule is sent with its request and reply', async () => {
  const { context, page } = await openConsoleRoute(suite, '/mp/auto-reply')
  try {
    const create = page.locator('[data-action="create"]')
    await page.locator('.el-table__row', { hasText: '课表' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mp-auto-reply')

    await openTab(page, 1)
    const follow = page.locator('.el-table__row', { hasText: '欢迎关注' })
    await follow.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await create.count(), 0)
    await follow.locator('[data-action="delete"]').click()
    const box = await confirmBox(page)
    await box.press('确定')
    await follow.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await create.waitFor({ timeout: PAGE_WAIT_MS })

    await openTab(page, 3)
    await create.click()
    const dialog = page.locator('.el-dialog', { hasText: '新增自动回复' })
    await dialog.locator('[data-field="requestKeyword"] input').fill('考试')
    const options = await openOptions(page, dialog.locator('[data-field="requestMatch"] .el-select'))
    const matchLabel = (await options.locator('.el-select-dropdown__item').first().textContent()).trim()
    await options.locator('.el-select-dropdown__item').first().click()
    await dialog.locator('textarea[data-reply-field="content"]').fill('期末考试安排请见教务处通知。')
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/mp/auto-reply/create', mark)
    await toast(page, '新增成功')
    assert.ok(matchLabel.length > 0)
    assert.deepEqual(
      ['accountId', 'type', 'requestKeyword', 'responseMessageType', 'responseContent'].map((key) => created.body[key]),
      [1, 3, '考试', 'text', '期末考试安排请见教务处通知。'],
    )
    assert.equal(typeof created.body.requestMatch, 'number')
    await page.locator('.el-table__row', { hasText: '期末考试安排请见教务处通知。' }).waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

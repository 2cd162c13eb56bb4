// The official-account pages against the exam room: follower tags of two accounts, the
// statistics range rule, and the account selector when no account is left.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  chooseOption,
  logMark,
  nextRequest,
  requestsTo,
  rowAction,
  rowWith,
  tableRows,
  toast,
  waitForList,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** Picks `name` in the page's account selector. */
async function chooseAccount(page, name) {
  await chooseOption(page, page.locator('.wx-account-select'), name)
}

test('followers show and get only the tags of their own account', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/mp/user')
  try {
    await waitForList(page, lines)
    // Follower 21 of 星河职院信息工程系 has tag ids 102 and 103; 星河职院招生办 has a tag 102 too.
    const first = rowWith(page, 'oXhIt007320Qw')
    await first.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await first.textContent(), /学生家长\u00a0校友/)
    assert.doesNotMatch(await first.textContent(), /考生家长/)
    await shoot(page, 'mp-user')

    await rowAction(first, 'edit').click()
    await page.locator('.console-dialog [data-field="tagIds"] .el-select').click()
    const items = page.locator('.el-select-dropdown:visible .el-select-dropdown__item')
    await items.first().waitFor({ timeout: PAGE_WAIT_MS })
    const options = await items.allTextContents()
    assert.deepEqual(options.map((o) => o.trim()), ['22级软件技术', '23级网络技术', '学生家长', '校友'])
    await page.keyboard.press('Escape')
    await page.locator('.console-dialog [data-action="cancel"]').click()

    const mark = logMark(suite.room)
    await chooseAccount(page, '星河职院招生办')
    const loaded = await nextRequest(suite.room, 'GET', '/mp/user/page', mark)
    assert.equal(loaded.query.get('accountId'), '2')
    assert.equal(loaded.query.get('pageNo'), '1')
    const other = rowWith(page, 'oXhZs007324Qw')
    await other.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await other.textContent(), /意向考生/)
    assert.doesNotMatch(await other.textContent(), /22级软件技术/)
  } finally {
    await context.close()
  }
})

test('statistics: the 1st to the 8th sends no request, the 1st to the 7th sends four', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/mp/statistics')
  try {
    // The default range loads once the account is chosen.
    await nextRequest(suite.room, 'GET', '/mp/statistics/interface-summary', mark)
    await page.locator('[data-chart="userSummary"] canvas').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mp-statistics')

    const range = page.locator('[data-filter="dateRange"] input')
    // Typed days take effect when each input changes; closing the picker reports the range.
    async function pick(from, to) {
      await range.first().click()
      await range.first().fill(from)
      await range.first().dispatchEvent('change')
      await range.last().fill(to)
      await range.last().dispatchEvent('change')
      await page.keyboard.press('Escape')
    }
    const before = logMark(suite.room)
    await pick('2024-03-01', '2024-03-08')
    await toast(page, '时间间隔 7 天以内，请重新选择')
    const after = logMark(suite.room)
    await pick('2024-03-01', '2024-03-07')
    const asked = await Promise.all(
      ['user-summary', 'user-cumulate', 'upstream-message', 'interface-summary'].map((name) =>
        nextRequest(suite.room, 'GET', `/mp/statistics/${name}`, after),
      ),
    )
    for (const request of asked) {
      assert.equal(request.query.get('date[0]'), '2024-03-01 00:00:00')
      assert.equal(request.query.get('date[1]'), '2024-03-07 23:59:59')
      assert.equal(request.query.get('accountId'), '1')
    }
    // Nothing was asked for the refused range.
    for (const name of ['user-summary', 'user-cumulate', 'upstream-message', 'interface-summary']) {
      assert.deepEqual(
        requestsTo(suite.room, 'GET', `/mp/statistics/${name}`, before).filter((r) => r.seq <= after),
        [],
      )
    }
  } finally {
    await context.close()
  }
})

test('with no account the selector says so, closes its page and opens the account list', async () => {
  const token = await adminToken(suite.room)
  const accounts = await consoleCall(suite.room, 'GET', '/mp/account/list-all-simple', { token })
  for (const account of accounts) await consoleCall(suite.room, 'DELETE', '/mp/account/delete', { token, query: { id: account.id } })
  const { context, page } = await openConsoleRoute(suite, '/mp/tag')
  try {
    await page.locator('.el-message', { hasText: '未配置公众号，请在【公众号管理 -> 账号管理】菜单，进行配置' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.waitForURL(/\/mp\/account/, { timeout: PAGE_WAIT_MS })
    await page.locator('.crud-list[data-crud-list="mp:account"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await tableRows(page).count(), 0)
  } finally {
    await context.close()
  }
})

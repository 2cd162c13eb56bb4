// API logs against the exam room: recorded passwords and tokens never reach the screen, and an
// open error is marked handled or ignored.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, pager, rowAction, rowWith, tableRows, toast, waitForLoaded, openListPage } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

// The secrets the room's sample calls carry (examroom/src/console/areas/infraOps/apiLogs.ts).
const SAMPLE_SECRETS = ['Xh@2026pass', 'Xh@2027pass', 'a1b2c3d4e5access', 'f6e5d4c3refresh', '9z8y7x6waccess', 'xh-oss-secret-01', 'err-token-77']

const openList = (route, pagePath) => openListPage(suite, route, pagePath)

function assertNoSecret(text, where) {
  for (const secret of SAMPLE_SECRETS) assert.ok(!text.includes(secret), `${where} shows ${secret}`)
}

test('the access log list and the details of calls that carried secrets show them masked', async () => {
  const { context, page, lines } = await openList('/infra/log/api-access-log', '/infra/api-access-log/page')
  try {
    await shoot(page, 'infra-api-access-log')
    // Every page of the list: 26 calls, 10 a page.
    for (const pageNo of ['1', '2', '3']) {
      if (pageNo !== '1') {
        const mark = logMark(suite.room)
        await pager(page).locator('.el-pager li', { hasText: new RegExp(`^${pageNo}$`) }).click()
        await nextRequest(suite.room, 'GET', '/infra/api-access-log/page', mark)
        await waitForLoaded(page, lines)
      }
      assertNoSecret(await page.locator('.crud-list').textContent(), `page ${pageNo}`)
    }
    assert.match(await page.locator('.crud-list').textContent(), /refreshToken=\*{6}/)

    // The sign-in call: password in, tokens out.
    for (const [name, masked] of [['使用账号密码登录', /"password":"\*{6}"/], ['刷新令牌', /"accessToken":"\*{6}"/]]) {
      const row = rowWith(page, name).first()
      if ((await row.count()) === 0) continue
      const mark = logMark(suite.room)
      await rowAction(row, 'detail').click()
      await nextRequest(suite.room, 'GET', '/infra/api-access-log/get', mark)
      const detail = page.locator('[data-log-detail]')
      await detail.locator('td', { hasText: name }).first().waitFor({ timeout: PAGE_WAIT_MS })
      const text = await detail.textContent()
      assertNoSecret(text, `the detail of ${name}`)
      assert.match(text, masked)
      await page.keyboard.press('Escape')
      await detail.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    }
  } finally {
    await context.close()
  }
})

test('an open error is marked 已处理 after asking; handled and ignored errors offer neither link', async () => {
  const { context, page, lines } = await openList('/infra/log/api-error-log', '/infra/api-error-log/page')
  try {
    await shoot(page, 'infra-api-error-log')
    const rows = tableRows(page)
    const count = await rows.count()
    let open
    for (let i = 0; i < count; i += 1) {
      const row = rows.nth(i)
      const status = (await row.locator('.el-tag').last().textContent()).trim()
      const links = await row.locator('[data-action="done"], [data-action="ignore"]').count()
      assert.equal(links, status === '未处理' ? 2 : 0, `row ${i}: ${status}`)
      if (status === '未处理' && !open) open = (await row.locator('td').first().textContent()).trim()
    }
    assert.ok(open, 'an open error is listed')

    const row = tableRows(page).filter({ has: page.locator('td:first-child', { hasText: new RegExp(`^${open}$`) }) })
    const mark = logMark(suite.room)
    await rowAction(row, 'done').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '确认标记为已处理?')
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'PUT', '/infra/api-error-log/update-status', mark)
    assert.equal(sent.query.get('id'), open)
    assert.equal(sent.query.get('processStatus'), '1')
    await toast(page, '已处理')
    await nextRequest(suite.room, 'GET', '/infra/api-error-log/page', sent.seq)
    await waitForLoaded(page, lines)
    await row.locator('.el-tag', { hasText: '已处理' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await row.locator('[data-action="done"], [data-action="ignore"]').count(), 0)

    // Its detail names the user who handled it.
    await rowAction(row, 'detail').click()
    const detail = page.locator('[data-log-detail]')
    await detail.locator('textarea').waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await detail.textContent(), /处理人\s*1/)
    assertNoSecret(await detail.textContent(), 'the error detail')
  } finally {
    await context.close()
  }
})

// The CRM to-do page against the exam room: the eight counts are asked once each on entering, each
// badge shows its own answer while a failed count keeps its value, and showing the page again asks
// every count (and the shown list) anew; the contract and receivable lists take their fixed queries,
// and an instalment due opens the receivable form for it.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { failNext, formDialog, formField, logMark, nextRequest, requestsTo, rowAction, tableRows, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()

const COUNTS = {
  customerTodayContact: '/crm/customer/today-contact-count',
  clueFollow: '/crm/clue/follow-count',
  customerFollow: '/crm/customer/follow-count',
  customerPutPoolRemind: '/crm/customer/put-pool-remind-count',
  contractAudit: '/crm/contract/audit-count',
  receivableAudit: '/crm/receivable/audit-count',
  receivablePlanRemind: '/crm/receivable-plan/remind-count',
  contractRemind: '/crm/contract/remind-count',
}

/** The badge of a menu entry: its number, or null while it shows none. */
async function badge(page, key) {
  const found = page.locator(`[data-count="${key}"] .el-badge__content`)
  return (await found.count()) === 0 ? null : Number((await found.textContent()).trim())
}

test('badges take each count\'s own answer, a failed count keeps its value, and showing the page again refreshes them all', async () => {
  const token = await adminToken(suite.room)
  const count = (path) => consoleCall(suite.room, 'GET', path, { token })
  const expected = { today: await count(COUNTS.customerTodayContact), clues: await count(COUNTS.clueFollow), customers: await count(COUNTS.customerFollow) }
  assert.ok(expected.today > 0 && expected.clues > 0 && expected.customers > 1, JSON.stringify(expected))

  failNext(suite.room, 'GET', COUNTS.clueFollow, { code: 500 })
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/backlog')
  try {
    for (const path of Object.values(COUNTS)) await nextRequest(suite.room, 'GET', path, mark)
    await waitForList(page, lines)
    const listed = await nextRequest(suite.room, 'GET', '/crm/customer/page', mark)
    assert.deepEqual([listed.query.get('contactStatus'), listed.query.get('sceneType'), listed.query.has('pool')], ['1', '1', false])
    await waitWithConsole(page.locator('[data-count="customerFollow"] .el-badge__content').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await page.locator('[data-count="customerTodayContact"] .el-badge__content').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await badge(page, 'customerTodayContact'), expected.today)
    assert.equal(await badge(page, 'customerFollow'), expected.customers)
    // The failed count keeps its former value (none yet); no reminder is due.
    assert.equal(await badge(page, 'clueFollow'), null)
    assert.equal(await badge(page, 'customerPutPoolRemind'), null)
    // Entering asks each count once.
    for (const path of Object.values(COUNTS)) assert.equal(requestsTo(suite.room, 'GET', path, mark).length, 1, path)
    await shoot(page, 'crm-backlog')

    // A customer of the list is followed up elsewhere; leaving for its page and coming back shows the change.
    const open = (await consoleCall(suite.room, 'GET', '/crm/customer/page', { token, query: { pageNo: 1, pageSize: 1, sceneType: 1, followUpStatus: false } })).list[0]
    await consoleCall(suite.room, 'POST', '/crm/follow-up-record/create', {
      token, body: { bizType: 2, bizId: open.id, type: 1, content: '电话确认了培训时间', nextTime: Date.now() + 86_400_000 },
    })
    await page.locator('.el-table__body .el-link').first().click()
    await page.locator('.crm-detail__name').waitFor({ timeout: PAGE_WAIT_MS })
    const back = logMark(suite.room)
    await page.goBack()
    for (const path of Object.values(COUNTS)) await nextRequest(suite.room, 'GET', path, back)
    await nextRequest(suite.room, 'GET', '/crm/customer/page', back)
    await page.waitForFunction(
      ([key, value]) => document.querySelector(`[data-count="${key}"] .el-badge__content`)?.textContent.trim() === String(value),
      ['customerFollow', expected.customers - 1],
      { timeout: PAGE_WAIT_MS },
    )
    await page.waitForFunction(
      ([key, value]) => document.querySelector(`[data-count="${key}"] .el-badge__content`)?.textContent.trim() === String(value),
      ['clueFollow', expected.clues],
      { timeout: PAGE_WAIT_MS },
    )
    assert.equal(await badge(page, 'customerTodayContact'), expected.today)
  } finally {
    await context.close()
  }
})

test('the lists take their fixed queries, and a radio reloads at once', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/backlog')
  try {
    await waitForList(page, lines)
    const menu = [
      ['customerFollow', '/crm/customer/page', { sceneType: '1', followUpStatus: 'false' }],
      ['customerPutPoolRemind', '/crm/customer/put-pool-remind-page', { sceneType: '1', pool: 'true' }],
      ['clueFollow', '/crm/clue/page', { followUpStatus: 'false', transformStatus: 'false' }],
    ]
    for (const [key, path, query] of menu) {
      const before = logMark(suite.room)
      await page.locator(`[data-menu="${key}"]`).click()
      const sent = await nextRequest(suite.room, 'GET', path, before)
      for (const [field, value] of Object.entries(query)) assert.equal(sent.query.get(field), value, `${key} ${field}`)
    }
    const before = logMark(suite.room)
    await page.locator('[data-field="followUpStatus"] .el-radio-button', { hasText: '已跟进' }).click()
    const sent = await nextRequest(suite.room, 'GET', '/crm/clue/page', before)
    assert.equal(sent.query.get('followUpStatus'), 'true')
  } finally {
    await context.close()
  }
})

test('the contract and receivable lists in the menu order, with their fixed queries; an instalment due opens the receivable form for it', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/backlog', { account: CONSOLE_TEACHER })
  try {
    await waitForList(page, lines)
    const order = await page.locator('.crm-backlog__menu [data-menu]').evaluateAll((items) => items.map((item) => item.getAttribute('data-menu')))
    assert.deepEqual(order, Object.keys(COUNTS))
    const menu = [
      ['contractAudit', '/crm/contract/page', { sceneType: '1', auditStatus: '10' }],
      ['contractRemind', '/crm/contract/page', { sceneType: '1', expiryType: '1' }],
      ['receivableAudit', '/crm/receivable/page', { auditStatus: '10' }],
      ['receivablePlanRemind', '/crm/receivable-plan/page', { remindType: '1' }],
    ]
    for (const [key, path, query] of menu) {
      const before = logMark(suite.room)
      await page.locator(`[data-menu="${key}"]`).click()
      const sent = await nextRequest(suite.room, 'GET', path, before)
      for (const [field, value] of Object.entries(query)) assert.equal(sent.query.get(field), value, `${key} ${field}`)
    }
    // The reminder list's filter keeps its label "合同状态".
    assert.match(await page.locator('[data-field="remindType"] .el-form-item__label').textContent(), /合同状态/)
    await waitForList(page, lines)
    await shoot(page, 'crm-backlog-receivable-plans')
    // The sample's second instalment of 钱江职业技术学院 is due in three days.
    const due = tableRows(page).filter({ hasText: '20000.00' })
    await rowAction(due, 'create-receivable').click()
    await formDialog(page).waitFor({ timeout: PAGE_WAIT_MS })
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-field="price"] input')?.value === '20000.00', undefined, { timeout: PAGE_WAIT_MS })
    assert.match(await formField(page, 'planId').textContent(), /第 2 期/)
    await shoot(page, 'crm-backlog-receivable-form')
  } finally {
    await context.close()
  }
})

// The member list's adjustment dialogs against the exam room (their checks in order, one change
// sent however often "确 定" is clicked) and the member detail page's tabs, read when first shown.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  filterInput,
  formDialog,
  formField,
  logMark,
  nextRequest,
  requestsTo,
  rowAction,
  rowWith,
  toast,
  waitForList,
  waitForLoaded,
} from '../support/listPage.mjs'

const suite = useConsoleSuite()
/** Member 101 (王晓明) holds wallet 1 with 120.00 yuan and 120 points. */
const MEMBER = { id: 101, mobile: '13800138000' }

async function openMembers() {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, '/member/user')
  await nextRequest(suite.room, 'GET', '/member/user/page', mark)
  await waitForList(opened.page, opened.lines)
  await filterInput(opened.page, 'mobile').fill(MEMBER.mobile)
  const searched = logMark(suite.room)
  await action(opened.page, 'search').click()
  await nextRequest(suite.room, 'GET', '/member/user/page', searched)
  await waitForLoaded(opened.page, opened.lines)
  await rowWith(opened.page, MEMBER.mobile).waitFor({ timeout: PAGE_WAIT_MS })
  return opened
}

/** Opens the " 更多 " entry `name` of the member's row and resolves with its dialog. */
async function openAdjustment(page, name, title) {
  await rowAction(rowWith(page, MEMBER.mobile), 'more').click()
  await page.locator(`.el-dropdown-menu:visible [data-action="${name}"]`).click()
  const dialog = formDialog(page)
  await dialog.locator('.console-dialog__header', { hasText: title }).waitFor({ timeout: PAGE_WAIT_MS })
  return dialog
}

async function typeNumber(page, field, text) {
  const input = formField(page, field).locator('input').first()
  await input.fill(text)
  await input.press('Tab')
}

const shown = (page, field) => formField(page, field).locator('input').first().inputValue()

test('balance: a result below zero is refused; 1.10 yuan more is sent once as 110 fen on a double click', async () => {
  const { context, page } = await openMembers()
  try {
    const mark = logMark(suite.room)
    const dialog = await openAdjustment(page, 'balance', '修改用户余额')
    await page.waitForFunction((input) => input.value === '120', await formField(page, 'balance').locator('input').elementHandle(), { timeout: PAGE_WAIT_MS })
    await formField(page, 'changeType').locator('.el-radio', { hasText: '减少' }).click()
    await typeNumber(page, 'changeBalance', '130')
    assert.equal(await shown(page, 'balanceAfter'), '-10.00')
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '变动后的余额不能小于 0')
    await dialog.locator('[data-action="submit"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/pay/wallet/update-balance', mark), [])

    await formField(page, 'changeType').locator('.el-radio', { hasText: '增加' }).click()
    await typeNumber(page, 'changeBalance', '1.1')
    assert.equal(await shown(page, 'balanceAfter'), '121.10')
    await dialog.locator('[data-action="submit"]').dblclick()
    const sent = await nextRequest(suite.room, 'PUT', '/pay/wallet/update-balance', mark)
    assert.deepEqual(sent.body, { userId: MEMBER.id, balance: 110 })
    await toast(page, '修改成功')
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await nextRequest(suite.room, 'GET', '/member/user/page', sent.seq)
    assert.equal(requestsTo(suite.room, 'PUT', '/pay/wallet/update-balance', mark).length, 1)
  } finally {
    await context.close()
  }
})

test('points: a change of 0 is refused; 15 more is sent once on a double click', async () => {
  const { context, page } = await openMembers()
  try {
    const mark = logMark(suite.room)
    const dialog = await openAdjustment(page, 'point', '修改用户积分')
    await page.waitForFunction((input) => input.value === '120', await formField(page, 'point').locator('input').elementHandle(), { timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '变动积分不能小于 1')
    await dialog.locator('[data-action="submit"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/member/user/update-point', mark), [])

    await typeNumber(page, 'changePoint', '15')
    assert.equal(await shown(page, 'pointAfter'), '135')
    await dialog.locator('[data-action="submit"]').dblclick()
    const sent = await nextRequest(suite.room, 'PUT', '/member/user/update-point', mark)
    assert.deepEqual(sent.body, { id: MEMBER.id, point: 15 })
    await toast(page, '修改成功')
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await nextRequest(suite.room, 'GET', '/member/user/page', sent.seq)
    assert.equal(requestsTo(suite.room, 'PUT', '/member/user/update-point', mark).length, 1)
  } finally {
    await context.close()
  }
})

test('detail: the member and the wallet load; the first tab lists the member points, the others load when first shown', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, `/member/user/detail/${MEMBER.id}`)
  try {
    const read = await nextRequest(suite.room, 'GET', '/member/user/get', mark)
    assert.equal(read.query.get('id'), String(MEMBER.id))
    const wallet = await nextRequest(suite.room, 'GET', '/pay/wallet/get', mark)
    assert.equal(wallet.query.get('userId'), String(MEMBER.id))
    const points = await nextRequest(suite.room, 'GET', '/member/point/record/page', mark)
    assert.equal(points.query.get('userId'), String(MEMBER.id))
    await page.locator('[data-card="basic"]', { hasText: MEMBER.mobile }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-card="account"]', { hasText: '青铜学员' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'GET', '/member/sign-in/record/page', mark), [])
    assert.deepEqual(requestsTo(suite.room, 'GET', '/member/address/list', mark), [])

    const before = logMark(suite.room)
    await page.locator('.el-tabs__item', { hasText: '签到' }).click()
    const signIns = await nextRequest(suite.room, 'GET', '/member/sign-in/record/page', before)
    assert.equal(signIns.query.get('userId'), String(MEMBER.id))
    await page.locator('.el-tabs__item', { hasText: '收货地址' }).click()
    const addresses = await nextRequest(suite.room, 'GET', '/member/address/list', before)
    assert.equal(addresses.query.get('userId'), String(MEMBER.id))
    await page.locator('.el-tabs__item', { hasText: '签到' }).click()
    await page.locator('.el-tab-pane:visible .el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'GET', '/member/sign-in/record/page', before).length, 1)

    // 余额: the member's wallet is looked up by the member, then its transactions are listed.
    const { id: walletId } = await consoleCall(suite.room, 'GET', '/pay/wallet/get', { token: await adminToken(suite.room), query: { userId: MEMBER.id } })
    const balanceMark = logMark(suite.room)
    await page.locator('.el-tabs__item', { hasText: '余额' }).click()
    const byMember = await nextRequest(suite.room, 'GET', '/pay/wallet/get', balanceMark)
    assert.equal(byMember.query.get('userId'), String(MEMBER.id))
    const transactions = await nextRequest(suite.room, 'GET', '/pay/wallet-transaction/page', byMember.seq)
    assert.equal(transactions.query.get('walletId'), String(walletId))
    const shown = await consoleCall(suite.room, 'GET', '/pay/wallet-transaction/page', { token: await adminToken(suite.room), query: { pageNo: 1, pageSize: 10, walletId } })
    assert.ok(shown.list.length > 0, 'the sample member has wallet transactions')
    await page.locator('.el-tab-pane:visible .el-table__row', { hasText: shown.list[0].title }).first().waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

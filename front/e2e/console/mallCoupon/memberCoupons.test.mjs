// The member list sends coupons to the checked members (one request however often " 发送 " is
// clicked); the member detail page's mall tabs each ask for, and show, that member's rows.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  confirmBox,
  filterInput,
  logMark,
  nextRequest,
  notification,
  openListPage,
  requestsTo,
  rowWith,
  toast,
  waitForLoaded,
} from '../support/listPage.mjs'

const suite = useConsoleSuite()
const SHOTS = process.env.KESTROVA_SHOTS
/** Member 101 (小明) brought in 102–104 directly and 105–107 through them. */
const MEMBER_ID = 101

const dialogTitled = (page, title) => page.locator('.console-dialog:visible', { has: page.locator('.console-dialog__header', { hasText: title }) })
const pane = (page) => page.locator('.member-detail__records .el-tab-pane:visible').last()

async function openTab(page, label, path) {
  const mark = logMark(suite.room)
  await page.locator('.member-detail__records .el-tabs__item', { hasText: label }).first().click()
  return nextRequest(suite.room, 'GET', path, mark)
}

test('发送优惠券: nothing checked is refused; a double click on 发送 sends the template to the checked members once', async () => {
  const { context, page, lines } = await openListPage(suite, '/member/user', '/member/user/page')
  try {
    // Members 101 (13800138000) and 102 (13800138007) alone.
    await filterInput(page, 'mobile').fill('1380013800')
    let mark = logMark(suite.room)
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', '/member/user/page', mark)
    await waitForLoaded(page, lines)
    await rowWith(page, '13800138007').waitFor({ timeout: PAGE_WAIT_MS })
    mark = logMark(suite.room)
    await action(page, 'send-coupon').click()
    await toast(page, '请选择要发送优惠券的用户')
    assert.equal(await dialogTitled(page, '发送优惠券').count(), 0)

    for (const mobile of ['13800138000', '13800138007']) await rowWith(page, mobile).locator('.el-checkbox').click()
    mark = logMark(suite.room)
    await action(page, 'send-coupon').click()
    const templates = await nextRequest(suite.room, 'GET', '/promotion/coupon-template/page', mark)
    assert.equal(templates.query.get('canTakeTypes[0]'), '2')
    const dialog = dialogTitled(page, '发送优惠券')
    const row = dialog.locator('.el-table__row', { hasText: '竞赛获奖奖励券' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await row.textContent(), /￥50\.00[\s\S]*￥200\.00[\s\S]*领取后第 0 - 90 天内可用[\s\S]*不限制/)

    mark = logMark(suite.room)
    await row.locator('[data-send]').dblclick()
    const sent = await nextRequest(suite.room, 'POST', '/promotion/coupon/send', mark)
    assert.deepEqual(sent.body, { templateId: 7, userIds: [101, 102] })
    await toast(page, '发送成功')
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'POST', '/promotion/coupon/send', mark).length, 1)
  } finally {
    await context.close()
  }
})

test('member detail: orders (kept after 重置), after-sales, favourites, coupons (by status, 回收) and referred users, each of the member', async () => {
  const { context, page } = await openConsoleRoute(suite, `/member/user/detail/${MEMBER_ID}`)
  try {
    await page.locator('.member-detail__records .el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })

    const orders = await openTab(page, '订单管理', '/trade/order/page')
    assert.equal(orders.query.get('userId'), String(MEMBER_ID))
    let mark = logMark(suite.room)
    await pane(page).locator('[data-action="reset"]').click()
    assert.equal((await nextRequest(suite.room, 'GET', '/trade/order/page', mark)).query.get('userId'), String(MEMBER_ID))

    const afterSales = await openTab(page, '售后管理', '/trade/after-sale/page')
    assert.deepEqual([afterSales.query.get('userId'), afterSales.query.has('status')], [String(MEMBER_ID), false])

    const favourites = await openTab(page, '收藏记录', '/product/favorite/page')
    assert.equal(favourites.query.get('userId'), String(MEMBER_ID))
    await pane(page).locator('.el-table__row', { hasText: '联想 ThinkPad E14 编程笔记本' }).waitFor({ timeout: PAGE_WAIT_MS })

    const coupons = await openTab(page, '优惠劵', '/promotion/coupon/page')
    assert.equal(coupons.query.get('userIds'), String(MEMBER_ID))
    await pane(page).locator('.el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    mark = logMark(suite.room)
    await pane(page).locator('.el-tabs__item', { hasText: '未使用' }).click()
    const unused = await nextRequest(suite.room, 'GET', '/promotion/coupon/page', mark)
    assert.deepEqual([unused.query.get('status'), unused.query.get('userIds')], ['1', String(MEMBER_ID)])
    const held = pane(page).locator('.el-table__row').first()
    await held.waitFor({ timeout: PAGE_WAIT_MS })
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/member-coupons.png`, fullPage: true })
    mark = logMark(suite.room)
    await held.locator('[data-action="recall"]').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '回收将会收回会员领取的待使用的优惠券，已使用的将无法回收，确定要回收所选优惠券吗？')
    await box.press('确定')
    await nextRequest(suite.room, 'DELETE', '/promotion/coupon/delete', mark)
    await notification(page, '回收成功')
    const reloaded = await nextRequest(suite.room, 'GET', '/promotion/coupon/page', mark)
    assert.deepEqual([reloaded.query.get('status'), reloaded.query.get('userIds')], ['1', String(MEMBER_ID)])

    const referred = await openTab(page, '推广用户', '/trade/brokerage-user/page')
    assert.equal(referred.query.get('bindUserId'), String(MEMBER_ID))
    const direct = pane(page).locator('.el-table__row', { hasText: '思雨' })
    await direct.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await direct.textContent(), /一级/)
    assert.match(await pane(page).locator('.el-table__row', { hasText: '宇航员' }).textContent(), /二级/)
    assert.equal(await pane(page).locator('.el-table__row').count(), 6)
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/member-referrals.png`, fullPage: true })
  } finally {
    await context.close()
  }
})

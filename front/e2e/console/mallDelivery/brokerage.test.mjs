// Brokerage users (the create dialog's look-ups, the promoted orders' levels), the withdrawal
// list's wallet rows, and the trade settings' amounts typed in yuan and saved in whole fen.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, openListPage, rowAction, toast } from '../support/listPage.mjs'

const suite = useConsoleSuite()

const dialogTitled = (page, title) => page.locator('.console-dialog:visible', { has: page.locator('.console-dialog__header', { hasText: title }) })

test('brokerage users: qualified promoters first; the create dialog looks users up and sends both ids; promoted orders by level', async () => {
  const mark0 = logMark(suite.room)
  const { context, page } = await openListPage(suite, '/mall/trade/brokerage/brokerage-user', '/trade/brokerage-user/page')
  try {
    const first = await nextRequest(suite.room, 'GET', '/trade/brokerage-user/page', mark0)
    assert.equal(first.query.get('brokerageEnabled'), 'true')

    await page.locator('[data-action="create-promoter"]').click()
    const dialog = dialogTitled(page, '创建分销员')
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="find-user"]').click()
    await toast(page, '请先输入分销员编号后重试！！！')

    const userId = dialog.locator('[data-field="userId"] input')
    const bindUserId = dialog.locator('[data-field="bindUserId"] input')
    await userId.fill('115')
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="find-user"]').click()
    await nextRequest(suite.room, 'GET', '/member/user/get', mark)
    await dialog.locator('[data-found="user"]', { hasText: '欣怡14' }).waitFor({ timeout: PAGE_WAIT_MS })

    await bindUserId.fill('115')
    await dialog.locator('[data-action="find-promoter"]').click()
    await toast(page, '不能绑定自己为推广人')
    await bindUserId.fill('120')
    mark = logMark(suite.room)
    await dialog.locator('[data-action="find-promoter"]').click()
    await nextRequest(suite.room, 'GET', '/trade/brokerage-user/get', mark)
    await toast(page, '推广员不存在')
    await bindUserId.fill('101')
    await dialog.locator('[data-action="find-promoter"]').click()
    await dialog.locator('[data-found="promoter"]', { hasText: '成为推广员的时间' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await dialog.locator('[data-found="promoter"]').textContent(), /小明[\s\S]*有/)

    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/trade/brokerage-user/create', mark)
    assert.deepEqual(created.body, { userId: 115, bindUserId: 101 })
    await toast(page, '新增成功')
    await nextRequest(suite.room, 'GET', '/trade/brokerage-user/page', created.seq)

    // The promoted orders of promoter 101: "全部" sends no level, "一级推广人" sends 1.
    const row = page.locator('.crud-list .el-table__body tr.el-table__row').filter({ has: page.locator('td:first-child', { hasText: /^\s*101\s*$/ }) }).first()
    await rowAction(row, 'more').click()
    mark = logMark(suite.room)
    await page.locator('.el-dropdown-menu:visible [data-action="openBrokerageOrderTable"]').click()
    const all = await nextRequest(suite.room, 'GET', '/trade/brokerage-record/page', mark)
    assert.deepEqual([all.query.get('userId'), all.query.get('bizType'), all.query.has('sourceUserLevel')], ['101', '1', false])
    const orders = dialogTitled(page, '推广订单列表')
    await orders.locator('.el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    await orders.locator('.el-radio', { hasText: '一级推广人' }).click()
    mark = logMark(suite.room)
    await orders.locator('[data-action="search"]').click()
    const firstLevel = await nextRequest(suite.room, 'GET', '/trade/brokerage-record/page', mark)
    assert.equal(firstLevel.query.get('sourceUserLevel'), '1')
  } finally {
    await context.close()
  }
})

test('withdrawals: a wallet request shows 余额 and no account lines; a bank card shows its holder, bank and address', async () => {
  const { context, page } = await openListPage(suite, '/mall/trade/brokerage/brokerage-withdraw', '/trade/brokerage-withdraw/page')
  try {
    const wallet = page.locator('[data-withdraw-way]').filter({ hasText: /^\s*余额\s*$/ })
    assert.ok((await wallet.count()) > 0)
    assert.equal(await wallet.first().locator('text=账号：').count(), 0)
    const bank = page.locator('[data-withdraw-way]', { hasText: '黄嘉怡' }).first()
    assert.match(await bank.textContent(), /银行卡[\s\S]*账号：6222000011112222333[\s\S]*真实姓名：黄嘉怡[\s\S]*银行名称：[\s\S]*招商银行[\s\S]*开户地址：/)
  } finally {
    await context.close()
  }
})

test('trade settings: 0.29 and 99.9 yuan are saved as 29 and 9990 fen with every other loaded field unchanged', async () => {
  let mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/mall/trade/config')
  try {
    const read = await nextRequest(suite.room, 'GET', '/trade/config/get', mark)
    void read
    const form = page.locator('[data-form="trade-config"]')
    await form.locator('.el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await form.locator('.el-tabs__item', { hasText: '配送' }).click()
    const free = form.locator('[data-field="deliveryExpressFreePrice"] input')
    await page.waitForFunction(() => document.querySelector('[data-form="trade-config"] [data-field="deliveryExpressFreePrice"] input')?.value === '99.00', undefined, { timeout: PAGE_WAIT_MS })
    await free.fill('0.29')
    await free.press('Tab')
    await form.locator('.el-tabs__item', { hasText: '分销' }).click()
    const min = form.locator('[data-field="brokerageWithdrawMinPrice"] input')
    await min.fill('99.9')
    await min.press('Tab')
    mark = logMark(suite.room)
    await form.locator('[data-action="save"]').click()
    const saved = await nextRequest(suite.room, 'PUT', '/trade/config/save', mark)
    assert.equal(saved.body.deliveryExpressFreePrice, 29)
    assert.equal(saved.body.brokerageWithdrawMinPrice, 9990)
    assert.deepEqual(saved.body.afterSaleRefundReasons, ['不想要了', '教材版本不对', '商品破损', '发错货'])
    assert.deepEqual([saved.body.id, saved.body.brokerageEnabled, saved.body.brokerageWithdrawTypes, saved.body.tencentLbsKey], [1, true, [1, 2, 3, 4], 'KESTROVA-ROOM-LBS-KEY'])
    await toast(page, '保存成功')
  } finally {
    await context.close()
  }
})

// Payment records and wallets against the exam room: the order detail with its fee ratio, the order
// number lines, the wallet's transactions, and recharge packages typed in yuan and kept in fen.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  filterInput,
  formDialog,
  formField,
  logMark,
  nextRequest,
  rowAction,
  rowWith,
  toast,
  waitForLoaded,
  openListPage,
} from '../support/listPage.mjs'

const suite = useConsoleSuite()

const openList = (route, pagePath) => openListPage(suite, route, pagePath)

async function search(page, lines, pagePath, field, text) {
  await filterInput(page, field).fill(text)
  const mark = logMark(suite.room)
  await action(page, 'search').click()
  await nextRequest(suite.room, 'GET', pagePath, mark)
  await waitForLoaded(page, lines)
}

test('the order list loads the apps after its first page; a waiting order shows only its merchant number; the detail shows 0.60%', async () => {
  const start = logMark(suite.room)
  const { context, page, lines } = await openList('/pay/order', '/pay/order/page')
  try {
    const firstPage = await nextRequest(suite.room, 'GET', '/pay/order/page', start)
    const apps = await nextRequest(suite.room, 'GET', '/pay/app/list', start)
    assert.ok(apps.seq > firstPage.seq, 'the apps were asked for before the first page')

    // Sample order 4 (M20261004) is waiting: no payment or channel number.
    await search(page, lines, '/pay/order/page', 'merchantOrderId', 'M20261004')
    const waiting = rowWith(page, 'M20261004')
    const numberLines = waiting.locator('.number-lines__line')
    assert.deepEqual(await numberLines.allTextContents().then((texts) => texts.map((text) => text.trim())), ['商户 M20261004'])

    await search(page, lines, '/pay/order/page', 'merchantOrderId', 'M20261001')
    const mark = logMark(suite.room)
    await rowAction(rowWith(page, 'M20261001'), 'detail').click()
    await nextRequest(suite.room, 'GET', '/pay/order/get-detail', mark)
    const detail = page.locator('[data-detail="order"]')
    const ratio = detail.locator('.el-descriptions__cell', { hasText: '手续费比例' }).last()
    await page.locator('.console-dialog__header', { hasText: '订单详情' }).waitFor({ timeout: PAGE_WAIT_MS })
    await detail.locator('.el-descriptions__content', { hasText: '0.60%' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.ok((await ratio.textContent()).includes('0.60%'))
    await detail.locator('.notify-data', { hasText: 'TRADE_SUCCESS' }).waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a wallet opens 钱包余额明细 with the transactions of that wallet', async () => {
  const { context, page, lines } = await openList('/pay/wallet/balance', '/pay/wallet/page')
  try {
    await search(page, lines, '/pay/wallet/page', 'userId', '103')
    const row = rowWith(page, '103')
    await row.locator('td', { hasText: '元' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    const mark = logMark(suite.room)
    await rowAction(row, 'detail').click()
    const transactions = await nextRequest(suite.room, 'GET', '/pay/wallet-transaction/page', mark)
    assert.equal(transactions.query.get('walletId'), '3')
    await page.locator('.console-dialog__header', { hasText: '钱包余额明细' }).waitFor({ timeout: PAGE_WAIT_MS })
    const table = page.locator('[data-wallet-transactions]')
    await table.locator('td', { hasText: '200.00 元' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    await table.locator('td', { hasText: '-60.00 元' }).first().waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a recharge package typed as 10.5 and 0.3 yuan is sent as 1050 and 30 fen and reopens as 10.5 and 0.3', async () => {
  const { context, page, lines } = await openList('/pay/wallet/recharge-package', '/pay/wallet-recharge-package/page')
  try {
    await action(page, 'create').click()
    await formDialog(page).waitFor({ timeout: PAGE_WAIT_MS })
    await formField(page, 'name').locator('input').fill('期中充值套餐')
    await formField(page, 'payPrice').locator('input').fill('10.5')
    await formField(page, 'bonusPrice').locator('input').fill('0.3')
    let mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/pay/wallet-recharge-package/create', mark)
    assert.equal(created.body.payPrice, 1050)
    assert.equal(created.body.bonusPrice, 30)
    await toast(page, '新增成功')
    await formDialog(page).waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    await search(page, lines, '/pay/wallet-recharge-package/page', 'name', '期中充值套餐')
    const row = rowWith(page, '期中充值套餐')
    await row.locator('td', { hasText: '10.50 元' }).waitFor({ timeout: PAGE_WAIT_MS })
    mark = logMark(suite.room)
    await rowAction(row, 'edit').click()
    await nextRequest(suite.room, 'GET', '/pay/wallet-recharge-package/get', mark)
    const pay = formField(page, 'payPrice').locator('input')
    await page.waitForFunction((input) => input.value === '10.50', await pay.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.equal(await formField(page, 'bonusPrice').locator('input').inputValue(), '0.30')
    mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const updated = await nextRequest(suite.room, 'PUT', '/pay/wallet-recharge-package/update', mark)
    assert.equal(updated.body.payPrice, 1050)
    assert.equal(updated.body.bonusPrice, 30)
  } finally {
    await context.close()
  }
})

test('the room refuses money that is not a whole number of fen, as a server with integer fen does', async () => {
  const token = await adminToken(suite.room)
  await assert.rejects(
    consoleCall(suite.room, 'POST', '/pay/wallet-recharge-package/create', { token, body: { name: '小数套餐', payPrice: 10.5, bonusPrice: 0, status: 0 } }),
    /"code":400.*支付金额必须是整数/,
  )
})

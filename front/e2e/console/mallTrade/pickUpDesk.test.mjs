// The pick-up desk against the exam room: the stores of the signed-in staff member only, a
// scanner on a stand-in serial port whose codes open the verification, the typed look-ups, the
// browser without serial access, and a staff member bound to no store.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitForSelector, waitWithConsole } from '../support/consoleSession.mjs'
import { action, chooseOption, filterItem, logMark, nextRequest, requestsTo, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** Sample pick-up orders: 7 waits at store 1 (the administrator's), 14 was picked up already. */
const WAITING_CODE = '00800191'
const DONE_CODE = '00800282'

/** A serial port stand-in: `window.__scanner` switches serial access off, feeds bytes and records the line. */
function installFakeSerial(page) {
  return page.addInitScript(() => {
    let controller
    const scanner = {
      available: true,
      opened: null,
      closed: false,
      push: (bytes) => controller.enqueue(Uint8Array.from(bytes)),
    }
    const port = {
      readable: null,
      open: async (options) => {
        scanner.opened = options
      },
      close: async () => {
        scanner.closed = true
      },
    }
    const serial = {
      requestPort: async () => {
        port.readable = new ReadableStream({ start: (c) => (controller = c) })
        return port
      },
    }
    window.__scanner = scanner
    Object.defineProperty(Navigator.prototype, 'serial', { configurable: true, get: () => (scanner.available ? serial : undefined) })
  })
}

const scan = (page, text) => page.evaluate((bytes) => window.__scanner.push(bytes), [...Buffer.from(text, 'utf8')])

function dialogTitled(page, title) {
  return page.locator('.console-dialog', { has: page.locator('.console-dialog__header', { hasText: title }) }).last()
}

test('the desk: its store, a scanned code verified, typed look-ups, no serial access', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/mall/trade/order/pick-up', { beforeGoto: installFakeSerial })
  try {
    const first = await nextRequest(suite.room, 'GET', '/trade/order/page', mark)
    assert.deepEqual([first.query.get('pickUpStoreId'), first.query.get('deliveryType')], ['1', '2'])
    const summary = await nextRequest(suite.room, 'GET', '/trade/order/summary', mark)
    assert.equal(summary.query.get('pickUpStoreId'), '1')
    await waitForSelector(page, lines, '.crud-list .el-table__row')
    await waitWithConsole(page.locator('[data-summary="订单数量"]', { hasText: /[1-9]/ }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'mall-trade-pick-up-desk')

    // A browser without serial access says so.
    await page.evaluate(() => (window.__scanner.available = false))
    await action(page, 'connect-scanner').click()
    await toast(page, '浏览器不支持扫码枪连接，请更换浏览器重试')
    await page.evaluate(() => (window.__scanner.available = true))

    await action(page, 'connect-scanner').click()
    await toast(page, '成功连接扫码枪')
    assert.deepEqual(await page.evaluate(() => window.__scanner.opened), { baudRate: 9600, dataBits: 8, stopBits: 2 })
    assert.equal(await action(page, 'connect-scanner').isDisabled(), true)

    // A code over two chunks ending in CR LF is looked up exactly as scanned.
    const scanned = logMark(suite.room)
    await scan(page, WAITING_CODE.slice(0, 3))
    await scan(page, `${WAITING_CODE.slice(3)}\r\n`)
    const lookUp = await nextRequest(suite.room, 'GET', '/trade/order/get-by-pick-up-verify-code', scanned)
    assert.equal(lookUp.query.get('pickUpVerifyCode'), WAITING_CODE)
    const detail = dialogTitled(page, '订单详情')
    await detail.locator('[data-order-detail] [data-order-actions]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await detail.locator('[data-order-actions] button', { hasText: '核销' }).count(), 0, 'the embedded detail offers no second 核销')
    const confirmed = logMark(suite.room)
    await detail.locator('[data-action="confirm-pick-up"]').click()
    const verified = await nextRequest(suite.room, 'PUT', '/trade/order/pick-up-by-verify-code', confirmed)
    assert.equal(verified.query.get('pickUpVerifyCode'), WAITING_CODE)
    await toast(page, '核销成功')
    await nextRequest(suite.room, 'GET', '/trade/order/page', confirmed)
    await detail.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // Typed codes: required, unknown, not waiting for pick-up.
    await action(page, 'pick-up').click()
    const codeDialog = dialogTitled(page, '订单核销')
    await codeDialog.locator('[data-action="query"]').click()
    await codeDialog.getByText('核销码不能为空').waitFor({ timeout: PAGE_WAIT_MS })
    await codeDialog.locator('[data-field="pickUpVerifyCode"] input').fill('99999999')
    await codeDialog.locator('[data-action="query"]').click()
    await toast(page, '未查询到订单')
    await codeDialog.locator('[data-field="pickUpVerifyCode"] input').fill(DONE_CODE)
    await codeDialog.locator('[data-action="query"]').click()
    await toast(page, '订单不是待核销状态')
    await codeDialog.locator('[data-action="cancel"]').click()

    // Reset: the first store again and the combined search back on "订单号".
    await chooseOption(page, filterItem(page, 'keyword').locator('.el-select'), '用户昵称')
    const reset = logMark(suite.room)
    await action(page, 'reset').click()
    assert.equal((await nextRequest(suite.room, 'GET', '/trade/order/page', reset)).query.get('pickUpStoreId'), '1')
    await waitWithConsole(filterItem(page, 'keyword').locator('.el-select', { hasText: '订单号' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)

    await action(page, 'disconnect-scanner').click()
    await toast(page, '已成功断开扫码枪连接')
    assert.equal(await page.evaluate(() => window.__scanner.closed), true)
    assert.equal(await action(page, 'disconnect-scanner').isDisabled(), true)
  } finally {
    await context.close()
  }
})

test('a staff member bound to no store sees the error and can neither verify nor connect a scanner', async () => {
  const token = await adminToken(suite.room)
  const stores = await consoleCall(suite.room, 'GET', '/trade/delivery/pick-up-store/simple-list', { token })
  for (const store of stores.filter((s) => (s.verifyUserIds ?? []).includes(1))) {
    await consoleCall(suite.room, 'POST', '/trade/delivery/pick-up-store/bind', { token, body: { id: store.id, verifyUserIds: store.verifyUserIds.filter((id) => id !== 1) } })
  }
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/mall/trade/order/pick-up', { beforeGoto: installFakeSerial })
  try {
    await toast(page, '当前登录人没绑定任何自提点')
    await nextRequest(suite.room, 'GET', '/trade/delivery/pick-up-store/simple-list', mark)
    for (const name of ['pick-up', 'connect-scanner', 'disconnect-scanner']) assert.equal(await action(page, name).isDisabled(), true, name)
    assert.deepEqual(requestsTo(suite.room, 'GET', '/trade/order/page', mark), [])
  } finally {
    await context.close()
  }
})

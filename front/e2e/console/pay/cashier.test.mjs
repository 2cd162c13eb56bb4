// The cashier against the exam room: the start-up refusals and returns, a mock payment of a demo
// order back to its list, QR and bar-code payments watched by one poll that takes no failed read
// for a result, provider pages opened outside the console, and the demo transfer sent once.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import {
  action,
  chooseOption,
  confirmBox,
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
const ORDER_PATH = '/pay/order/get'

/** A waiting order of the demo app; `plan` {status, afterPolls} settles it after that many polls. */
async function newOrder({ plan, orderStatus, subject = 'Python 程序设计（网课）', price = 1990 } = {}) {
  const response = await fetch(`${suite.room.server.url}/__control/console/pay/orders`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ subject, price, orderStatus, ...plan }),
  })
  return (await response.json()).id
}

/** Enables a channel of the demo app (once: later calls find it configured). */
async function configureChannel(code, config) {
  const token = await adminToken(suite.room)
  if (await consoleCall(suite.room, 'GET', '/pay/channel/get', { token, query: { appId: 1, code } })) return
  await consoleCall(suite.room, 'POST', '/pay/channel/create', {
    token,
    body: { appId: 1, code, status: 0, feeRate: 0, remark: '', config: JSON.stringify(config) },
  })
}

/** Counts the page's running 2-second intervals: the cashier's polls. */
function pollProbe(page) {
  return page.addInitScript(() => {
    const active = new Set()
    const setInterval = window.setInterval.bind(window)
    const clearInterval = window.clearInterval.bind(window)
    window.setInterval = (handler, ms, ...rest) => {
      const id = setInterval(handler, ms, ...rest)
      if (ms === 2000) active.add(id)
      return id
    }
    window.clearInterval = (id) => {
      active.delete(id)
      clearInterval(id)
    }
    window.__payPolls = () => active.size
  })
}

const polls = (page) => page.evaluate(() => window.__payPolls())

async function openCashier(query) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/pay/cashier${query}`, { beforeGoto: pollProbe })
  return { ...opened, mark }
}

async function cashierShown(page, mark) {
  const read = await nextRequest(suite.room, 'GET', ORDER_PATH, mark)
  assert.equal(read.query.get('sync'), 'true')
  await page.locator('[data-pay-channel="mock"]').waitFor({ timeout: PAGE_WAIT_MS })
  return read
}

test('the cashier returns at once without an id, for a paid or closed order, and never to an outside address', async () => {
  let { context, page } = await openCashier('')
  try {
    await toast(page, '未传递支付单号，无法查看对应的支付信息')
    await page.waitForURL((url) => !url.pathname.startsWith('/pay/cashier'), { timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }

  const paid = await newOrder({ orderStatus: 10 })
  ;({ context, page } = await openCashier(`?id=${paid}&returnUrl=${encodeURIComponent(encodeURIComponent('/pay/demo/order?id=3'))}`))
  try {
    await toast(page, '支付成功')
    await page.waitForURL((url) => url.pathname === '/pay/demo/order' && url.search.startsWith('?id=3&payResult=success'), { timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('[data-pay-channel]').count(), 0)
  } finally {
    await context.close()
  }

  for (const outside of ['https://evil.example/back', '//evil.example/back']) {
    const closed = await newOrder({ orderStatus: 20 })
    ;({ context, page } = await openCashier(`?id=${closed}&returnUrl=${encodeURIComponent(encodeURIComponent(outside))}`))
    try {
      await toast(page, '无法支付，原因：订单已关闭')
      await page.waitForURL((url) => !url.pathname.startsWith('/pay/cashier'), { timeout: PAGE_WAIT_MS })
      const url = new URL(page.url())
      assert.equal(url.origin, new URL(suite.front.url).origin)
      assert.ok(!page.url().includes('evil.example'), page.url())
    } finally {
      await context.close()
    }
  }
})

test('a demo order is paid with the mock channel, comes back with payResult=success and is refunded', async () => {
  let mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/pay/demo/order', { beforeGoto: pollProbe })
  try {
    await nextRequest(suite.room, 'GET', '/pay/demo-order/page', mark)
    await waitForList(page, lines)
    await action(page, 'create').click()
    await formDialog(page).locator('.console-dialog__header', { hasText: '发起订单' }).waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, formField(page, 'spuId').locator('.el-select'), '蔚来汽车 ￥2000.00')
    mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/pay/demo-order/create', mark)
    assert.deepEqual(created.body, { spuId: 5 })
    await nextRequest(suite.room, 'GET', '/pay/demo-order/page', created.seq)
    await waitForLoaded(page, lines)

    mark = logMark(suite.room)
    await rowAction(rowWith(page, '蔚来汽车'), 'pay').click()
    await page.waitForURL((url) => url.pathname === '/pay/cashier', { timeout: PAGE_WAIT_MS })
    await cashierShown(page, mark)
    await page.locator('[data-cashier] .el-descriptions__content', { hasText: '￥2000.00' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'pay-cashier')

    mark = logMark(suite.room)
    await page.locator('[data-pay-channel="mock"]').click()
    const submitted = await nextRequest(suite.room, 'POST', '/pay/order/submit', mark)
    assert.equal(submitted.body.channelCode, 'mock')
    assert.ok(submitted.body.returnUrl.startsWith(suite.front.url), submitted.body.returnUrl)
    assert.equal(submitted.body.channelExtras, undefined)
    await toast(page, '支付成功！')
    await page.waitForURL((url) => url.pathname === '/pay/demo/order' && /^\?id=\d+&payResult=success$/.test(url.search), { timeout: PAGE_WAIT_MS })
    assert.equal(await polls(page), 0)

    await waitForList(page, lines)
    await waitForLoaded(page, lines)
    const row = rowWith(page, '蔚来汽车')
    await rowAction(row, 'refund').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await rowAction(row, 'pay').count(), 0)
    const id = (await row.locator('td').first().textContent()).trim()
    await rowAction(row, 'refund').click()
    const box = await confirmBox(page)
    assert.equal(box.text, `是否确认退款编号为"${id}"的示例订单?`)
    mark = logMark(suite.room)
    await box.press('确定')
    const refunded = await nextRequest(suite.room, 'PUT', '/pay/demo-order/refund', mark)
    assert.equal(refunded.query.get('id'), id)
    await toast(page, '发起退款成功！')
    await rowAction(rowWith(page, '蔚来汽车'), 'refund').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('QR payments: two submits keep one poll, failed polls are never taken as paid, the planned poll pays and the poll ends', async () => {
  await configureChannel('alipay_qr', { appId: '2021000122670001', serverUrl: 'https://openapi.alipay.com/gateway.do', signType: 'RSA2', mode: 1, privateKey: 'k', alipayPublicKey: 'p' })
  const id = await newOrder({ plan: { status: 10, afterPolls: 2 } })
  const { context, page, mark } = await openCashier(`?id=${id}`)
  try {
    await cashierShown(page, mark)
    const base = `/admin-api${ORDER_PATH}`
    for (const action of [{ kind: 'status', status: 500 }, { kind: 'envelope', code: 400, msg: '订单查询繁忙' }, { kind: 'reset' }]) {
      suite.room.server.faults.add({ path: base, method: 'GET', times: 1, action })
    }

    let submitMark = logMark(suite.room)
    await page.locator('[data-pay-channel="alipay_qr"]').click()
    const first = await nextRequest(suite.room, 'POST', '/pay/order/submit', submitMark)
    const qr = page.locator('.console-dialog', { hasText: '请使用支付宝“扫一扫”扫码支付' })
    await qr.locator('canvas').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await polls(page), 1)
    await shoot(page, 'pay-cashier-qr')
    await qr.locator('.console-dialog__close').click()
    await qr.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    submitMark = logMark(suite.room)
    await page.locator('[data-pay-channel="alipay_qr"]').click()
    await nextRequest(suite.room, 'POST', '/pay/order/submit', submitMark)
    await qr.locator('canvas').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await polls(page), 1)

    // Three failed reads, then one the room counts: the order is still waiting, nothing says paid.
    let seen = first.seq
    for (let read = 0; read < 4; read += 1) seen = (await nextRequest(suite.room, 'GET', ORDER_PATH, seen)).seq
    assert.equal(new URL(page.url()).pathname, '/pay/cashier')
    assert.equal(await page.locator('.el-message', { hasText: '支付成功' }).count(), 0)

    await toast(page, '支付成功！')
    await page.waitForURL((url) => !url.pathname.startsWith('/pay/cashier'), { timeout: PAGE_WAIT_MS })
    assert.equal(await polls(page), 0)
    const reads = requestsTo(suite.room, 'GET', ORDER_PATH, first.seq)
    assert.equal(reads.length, 5)
    assert.ok(reads.every((request) => !request.query.has('sync')))
  } finally {
    await context.close()
  }
})

test('a hanging read holds the poll without a result, and leaving the cashier ends it: no read after', async () => {
  await configureChannel('alipay_qr', { appId: '2021000122670001', serverUrl: 'https://openapi.alipay.com/gateway.do', signType: 'RSA2', mode: 1, privateKey: 'k', alipayPublicKey: 'p' })
  const id = await newOrder({ plan: { status: 10, afterPolls: 1 } })
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, `/pay/cashier?id=${id}`, { beforeGoto: (tab) => tab.clock.install() })
  try {
    await cashierShown(page, mark)
    suite.room.server.faults.add({ path: `/admin-api${ORDER_PATH}`, method: 'GET', times: 1, action: { kind: 'hang' } })
    const submitMark = logMark(suite.room)
    await page.locator('[data-pay-channel="alipay_qr"]').click()
    await page.locator('.console-dialog', { hasText: '请使用支付宝“扫一扫”扫码支付' }).locator('canvas').waitFor({ timeout: PAGE_WAIT_MS })
    const hung = await nextRequest(suite.room, 'GET', ORDER_PATH, submitMark)

    // Three more intervals pass while the read hangs: no second read, nothing taken for paid.
    await page.clock.runFor(3 * 2000)
    assert.equal(new URL(page.url()).pathname, '/pay/cashier')
    assert.equal(await page.locator('.el-message', { hasText: '支付成功' }).count(), 0)

    // Leaving is the barrier: a read fired in those intervals would reach the room before the list's call.
    const leaveMark = logMark(suite.room)
    await page.evaluate(() => document.querySelector('#app').__vue_app__.config.globalProperties.$router.push('/pay/demo/order'))
    await nextRequest(suite.room, 'GET', '/pay/demo-order/page', leaveMark)
    assert.deepEqual(requestsTo(suite.room, 'GET', ORDER_PATH, hung.seq), [])

    await page.clock.runFor(3 * 2000)
    const searchMark = logMark(suite.room)
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', '/pay/demo-order/page', searchMark)
    assert.deepEqual(requestsTo(suite.room, 'GET', ORDER_PATH, hung.seq), [])
  } finally {
    await context.close()
  }
})

test('a provider page opens outside the console while the poll goes on; bar codes and refused channels', async () => {
  await configureChannel('alipay_bar', { appId: '2021000122670002', serverUrl: 'https://openapi.alipay.com/gateway.do', signType: 'RSA2', mode: 1, privateKey: 'k', alipayPublicKey: 'p' })
  const id = await newOrder({ plan: { status: 20, afterPolls: 2 } })
  const { context, page, mark } = await openCashier(`?id=${id}&returnUrl=${encodeURIComponent(encodeURIComponent('/pay/demo/order'))}`)
  try {
    await cashierShown(page, mark)
    let step = logMark(suite.room)
    await page.locator('[data-pay-channel="wx_pub"]').click()
    await toast(page, '微信公众号支付：不支持 PC 网站')
    await page.locator('[data-pay-channel="wx_lite"]').click()
    await toast(page, '微信小程序：不支持 PC 网站')
    assert.deepEqual(requestsTo(suite.room, 'POST', '/pay/order/submit', step), [])

    await page.locator('[data-pay-channel="alipay_bar"]').click()
    const bar = page.locator('.console-dialog', { hasText: '“支付宝”条码支付' })
    const confirm = bar.locator('[data-action="confirm-bar-code"]')
    await confirm.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await confirm.isDisabled(), true)
    await bar.locator('input').first().fill('286012345678901234')
    assert.equal(await confirm.isDisabled(), false)
    await confirm.click()
    const barSubmit = await nextRequest(suite.room, 'POST', '/pay/order/submit', step)
    assert.deepEqual(barSubmit.body.channelExtras, { auth_code: '286012345678901234' })

    step = logMark(suite.room)
    await page.locator('[data-pay-channel="alipay_pc"]').click()
    await nextRequest(suite.room, 'POST', '/pay/order/submit', step)
    await page.waitForFunction(() => window.__KESTROVA_SHIM__.callsOf('opener|open_url').length > 0, undefined, { timeout: PAGE_WAIT_MS })
    const opened = await page.evaluate(() => window.__KESTROVA_SHIM__.callsOf('opener|open_url').map((call) => call.args.url))
    assert.equal(opened.length, 1)
    assert.match(opened[0], /^https:\/\/openapi\.alipay\.com\//)
    assert.equal(new URL(page.url()).pathname, '/pay/cashier')
    assert.equal(await polls(page), 1)

    await toast(page, '支付已关闭！')
    await page.waitForURL((url) => url.pathname === '/pay/demo/order' && url.search === '?payResult=close', { timeout: PAGE_WAIT_MS })
    assert.equal(await polls(page), 0)
  } finally {
    await context.close()
  }
})

test('a 12.34-yuan demo transfer is created as 1234 fen and started once on a double click', async () => {
  let mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/pay/demo/transfer')
  try {
    await nextRequest(suite.room, 'GET', '/pay/demo-transfer/page', mark)
    await waitForList(page, lines)
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await formField(page, 'type').locator('.el-radio.is-disabled').count(), 3)
    await formField(page, 'price').locator('input').fill('12.34')
    await formField(page, 'userName').locator('input').fill('周俊杰')
    await formField(page, 'alipayLogonId').locator('input').fill('zhoujj@example.edu.cn')
    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/pay/demo-transfer/create', mark)
    assert.equal(created.body.price, 1234)
    await nextRequest(suite.room, 'GET', '/pay/demo-transfer/page', created.seq)
    await waitForLoaded(page, lines)

    const row = rowWith(page, 'zhoujj@example.edu.cn')
    const id = (await row.locator('td').first().textContent()).trim()
    await rowAction(row, 'transfer').click()
    const transfer = page.locator('.console-dialog', { hasText: '选择转账渠道' })
    await transfer.waitFor({ timeout: PAGE_WAIT_MS })
    await transfer.locator('.el-descriptions__content', { hasText: '￥12.34' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await transfer.locator('[data-transfer-channel="alipay_pc"].is-checked').count(), 1)
    assert.equal(await transfer.locator('[data-transfer-channel="wx_app"].is-disabled').count(), 1)

    mark = logMark(suite.room)
    await transfer.locator('[data-action="submit"]').dblclick()
    const sent = await nextRequest(suite.room, 'POST', '/pay/transfer/create', mark)
    assert.equal(sent.body.merchantTransferId, id)
    assert.equal(sent.body.price, 1234)
    assert.equal(sent.body.subject, '示例转账')
    assert.equal(sent.body.channelCode, 'alipay_pc')
    await toast(page, '发起转账成功. 是否转账成功,以转账订单状态为准')
    await transfer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await nextRequest(suite.room, 'GET', '/pay/demo-transfer/page', sent.seq)
    assert.equal(requestsTo(suite.room, 'POST', '/pay/transfer/create', mark).length, 1)
  } finally {
    await context.close()
  }
})

// Payment apps against the exam room: the channel matrix, channel forms that send their config as
// JSON text and never show or lose a stored secret, certificates read in the browser, and the app
// status switch that reverts on cancel or failure without reloading the list.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import {
  action,
  confirmBox,
  failNext,
  logMark,
  nextRequest,
  notification,
  requests,
  requestsTo,
  rowWith,
  toast,
  waitForList,
  waitForLoaded,
} from '../support/listPage.mjs'

const suite = useConsoleSuite()

async function openApps() {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, '/pay/app')
  await nextRequest(suite.room, 'GET', '/pay/app/page', mark)
  await waitForList(opened.page, opened.lines)
  await waitForLoaded(opened.page, opened.lines)
  return opened
}

function cell(page, appName, code) {
  return rowWith(page, appName).locator(`[data-channel-cell="${code}"]`)
}

function channelDialog(page) {
  return page.locator('.console-dialog', { has: page.locator('[data-channel-form]') }).last()
}

function item(dialog, label) {
  return dialog.locator('.el-form-item', { has: dialog.page().locator(`.el-form-item__label:text-is("${label}")`) })
}

test('a cell is green with a check where the app has the channel, red with a cross elsewhere', async () => {
  const { context, page } = await openApps()
  try {
    const row = rowWith(page, '课程商城')
    const cells = row.locator('[data-channel-cell]')
    assert.equal(await cells.count(), 13)
    const green = await row.locator('[data-channel-cell].el-button--success').evaluateAll((nodes) => nodes.map((n) => n.dataset.channelCell))
    assert.deepEqual(green.sort(), ['alipay_pc', 'mock'])
    assert.equal(await row.locator('[data-channel-cell].el-button--danger').count(), 11)
    for (const header of ['支付宝配置', '微信配置', '钱包支付配置', '模拟支付配置', 'PC 网站支付', 'APP 支付', '模拟支付']) {
      await page.locator('.el-table__header th', { hasText: header }).first().waitFor({ timeout: PAGE_WAIT_MS })
    }
    await shoot(page, 'pay-app-matrix')
  } finally {
    await context.close()
  }
})

test('a WeChat channel is created with its config as text, reopened with its secrets masked and saved with them kept', async () => {
  const { context, page, lines } = await openApps()
  try {
    const start = logMark(suite.room)
    await cell(page, '考试报名费', 'wx_pub').click()
    const dialog = channelDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    const read = await nextRequest(suite.room, 'GET', '/pay/channel/get', start)
    assert.equal(read.query.get('code'), 'wx_pub')
    assert.equal((await dialog.locator('.console-dialog__header').textContent()).trim(), '创建支付渠道')

    await item(dialog, '渠道费率').locator('input').fill('0.6')
    await item(dialog, '微信 APPID').locator('input').fill('wx7f3a9c2b1d4e5f60')
    await item(dialog, '商户号').locator('input').fill('1600987654')
    await item(dialog, 'API 版本').locator('.el-radio', { hasText: 'v3' }).click()
    await item(dialog, 'API V3 密钥').locator('input').fill('v3-secret-0123456789abcdef')
    const pemInput = dialog.locator('[data-certificate="privateKeyContent"] input[type="file"]')
    await pemInput.setInputFiles({ name: 'apiclient_key.crt', mimeType: 'application/x-x509-ca-cert', buffer: Buffer.from('x') })
    await toast(page, '请上传指定格式".pem"文件')
    const pem = '-----BEGIN PRIVATE KEY-----\nMIIEpem-secret\n-----END PRIVATE KEY-----\n'
    await pemInput.setInputFiles({ name: 'apiclient_key.pem', mimeType: 'application/x-pem-file', buffer: Buffer.from(pem) })
    const pemArea = item(dialog, 'apiclient_key.pem 证书').locator('textarea')
    await page.waitForFunction(([area, text]) => area.value === text, [await pemArea.elementHandle(), pem], { timeout: PAGE_WAIT_MS })
    await item(dialog, '证书序列号').locator('input').fill('6B2C3D4E5F60718293A4B5C6D7E8F90123456789')

    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/pay/channel/create', mark)
    assert.equal(typeof created.body.config, 'string')
    assert.deepEqual(JSON.parse(created.body.config), {
      appId: 'wx7f3a9c2b1d4e5f60',
      mchId: '1600987654',
      apiVersion: 'v3',
      mchKey: '',
      keyContent: '',
      privateKeyContent: pem,
      certSerialNo: '6B2C3D4E5F60718293A4B5C6D7E8F90123456789',
      apiV3Key: 'v3-secret-0123456789abcdef',
    })
    assert.equal(created.body.code, 'wx_pub')
    assert.equal(created.body.status, 0)
    await toast(page, '新增成功')
    await nextRequest(suite.room, 'GET', '/pay/app/page', created.seq)
    await cell(page, '考试报名费', 'wx_pub').and(page.locator('.el-button--success')).waitFor({ timeout: PAGE_WAIT_MS })
    // The certificate was read in the browser: nothing but the channel calls and the list reached the server.
    const paths = new Set(requests(suite.room, { after: start }).map((request) => request.path))
    assert.deepEqual([...paths].sort(), ['/pay/app/page', '/pay/channel/create', '/pay/channel/get'])

    await waitForLoaded(page, lines)
    mark = logMark(suite.room)
    await cell(page, '考试报名费', 'wx_pub').click()
    await nextRequest(suite.room, 'GET', '/pay/channel/get', mark)
    await dialog.locator('.console-dialog__header', { hasText: '编辑支付渠道' }).waitFor({ timeout: PAGE_WAIT_MS })
    const keyInput = item(dialog, 'API V3 密钥').locator('input')
    await page.waitForFunction((input) => input.value === '******', await keyInput.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.equal(await pemArea.inputValue(), '******')
    assert.equal(await item(dialog, '商户号').locator('input').inputValue(), '1600987654')
    const shown = await dialog.evaluate((node) => [...node.querySelectorAll('input, textarea')].map((field) => field.value).join('\n'))
    assert.ok(!shown.includes('v3-secret') && !shown.includes('pem-secret'), 'a stored secret is on screen')

    await item(dialog, '备注').locator('input').fill('改备注')
    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const updated = await nextRequest(suite.room, 'PUT', '/pay/channel/update', mark)
    const config = JSON.parse(updated.body.config)
    assert.equal(config.apiV3Key, 'v3-secret-0123456789abcdef')
    assert.equal(config.privateKeyContent, pem)
    assert.equal(updated.body.remark, '改备注')
    await toast(page, '修改成功')
  } finally {
    await context.close()
  }
})

test('the Alipay form starts with RSA2, shows the certificates in certificate mode and saves without the hidden key', async () => {
  const { context, page } = await openApps()
  try {
    const mark = logMark(suite.room)
    await cell(page, '考试报名费', 'alipay_qr').click()
    const dialog = channelDialog(page)
    await dialog.locator('.console-dialog__header', { hasText: '创建支付渠道' }).waitFor({ timeout: PAGE_WAIT_MS })
    await nextRequest(suite.room, 'GET', '/pay/channel/get', mark)
    assert.equal(await item(dialog, '算法类型').locator('.el-radio.is-checked').textContent(), 'RSA2')

    await item(dialog, '公钥类型').locator('.el-radio', { hasText: '公钥模式' }).click()
    await item(dialog, '支付宝公钥').waitFor({ timeout: PAGE_WAIT_MS })
    await item(dialog, '公钥类型').locator('.el-radio', { hasText: '证书模式' }).click()
    await item(dialog, '根证书').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await item(dialog, '支付宝公钥').count(), 0)
    assert.equal(await item(dialog, '商户公钥应用证书').count(), 1)
    assert.equal(await item(dialog, '支付宝公钥证书').count(), 1)
    await shoot(page, 'pay-alipay-channel-form')

    const rootInput = dialog.locator('[data-certificate="rootCertContent"] input[type="file"]')
    await rootInput.setInputFiles({ name: 'root.2024.crt', mimeType: 'application/x-x509-ca-cert', buffer: Buffer.from('root') })
    await toast(page, '请上传指定格式".crt"文件')
    await rootInput.setInputFiles({ name: 'root.crt', mimeType: 'application/x-x509-ca-cert', buffer: Buffer.alloc(3 * 1024 * 1024, 65) })
    await toast(page, '文件大小超过 2MB')
    assert.equal(await item(dialog, '根证书').locator('textarea').inputValue(), '')

    // Back in public-key mode the empty certificate fields (and the AES key) are hidden and do not block the save.
    await item(dialog, '公钥类型').locator('.el-radio', { hasText: '公钥模式' }).click()
    await item(dialog, '渠道费率').locator('input').fill('0.6')
    await item(dialog, '开放平台 APPID').locator('input').fill('2021000199887766')
    await item(dialog, '网关地址').locator('.el-radio', { hasText: '沙箱环境' }).click()
    await item(dialog, '应用私钥').locator('textarea').fill('MIIEvQ-app-private-key')
    await item(dialog, '支付宝公钥').locator('textarea').fill('MIIBIj-alipay-public-key')
    const saved = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/pay/channel/create', saved)
    const config = JSON.parse(created.body.config)
    assert.equal(config.mode, 1)
    assert.equal(config.signType, 'RSA2')
    assert.match(config.serverUrl, /^https:\/\//)
    assert.equal(config.rootCertContent, '')
    await toast(page, '新增成功')
  } finally {
    await context.close()
  }
})

test('the app switch asks, reverts on cancel and on a refused update, and changes without reloading the list', async () => {
  const token = await adminToken(suite.room)
  await consoleCall(suite.room, 'POST', '/pay/app/create', {
    token,
    body: { name: '图书借阅押金', appKey: 'library-deposit', status: 0, orderNotifyUrl: 'http://127.0.0.1/p', refundNotifyUrl: 'http://127.0.0.1/r' },
  })
  const { context, page, lines } = await openApps()
  try {
    const start = logMark(suite.room)
    const toggle = rowWith(page, '图书借阅押金').locator('.el-switch')
    const isOn = () => toggle.evaluate((node) => node.classList.contains('is-checked'))
    assert.equal(await isOn(), true)

    await toggle.click()
    let box = await confirmBox(page)
    assert.equal(box.text, '确认要"停用""图书借阅押金"应用吗?')
    await box.press('取消')
    assert.equal(await isOn(), true)
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/pay/app/update-status', start), [])

    failNext(suite.room, 'PUT', '/pay/app/update-status', { code: 400, msg: '应用状态暂时无法修改' })
    await toggle.click()
    box = await confirmBox(page)
    await box.press('确定')
    await notification(page, '应用状态暂时无法修改')
    assert.equal(await isOn(), true)

    const third = logMark(suite.room)
    await toggle.click()
    box = await confirmBox(page)
    await box.press('确定')
    const changed = await nextRequest(suite.room, 'PUT', '/pay/app/update-status', third)
    assert.equal(changed.body.status, 1)
    await toast(page, '停用成功')
    assert.equal(await isOn(), false)
    const fenceMark = logMark(suite.room)
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', '/pay/app/page', fenceMark)
    await waitForLoaded(page, lines)
    // The only page call since the switch opened is the one the search sent.
    assert.equal(requestsTo(suite.room, 'GET', '/pay/app/page', start).length, 1)
    assert.equal(requestsTo(suite.room, 'PUT', '/pay/app/update-status', start).length, 2)
  } finally {
    await context.close()
  }
})

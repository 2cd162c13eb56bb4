// CRM customers against the exam room: a claim above the owner's limit shows the server's message
// and no success; the pool rules load as off while none are saved and save no day counts; the
// limit tabs list their own kind.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { confirmBox, logMark, nextRequest, notification, requestsTo, toast, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()

test('a claim above the owned-customer limit shows the server\'s message and no success', async () => {
  const token = await adminToken(suite.room)
  const customer = (await consoleCall(suite.room, 'GET', '/crm/customer/page', { token, query: { pageNo: 1, pageSize: 10, pool: true, name: '星火教育' } })).list[0]
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/customer/pool')
  try {
    await waitForList(page, lines)
    await shoot(page, 'crm-customer-pool-list')
    // The name opens the customer's page.
    await page.locator('.el-table__body .el-link', { hasText: '星火教育科技有限公司' }).click()
    const claim = page.locator('[data-action="receive"]')
    await waitWithConsole(claim.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    // A pool customer: claim and distribute, nothing an owner does, no team actions.
    await page.locator('[data-action="distribute"]').waitFor({ timeout: PAGE_WAIT_MS })
    for (const ownerOnly of ['transfer', 'lock', 'unlock', 'put-pool', 'deal-status', 'edit']) {
      assert.equal(await page.locator(`[data-action="${ownerOnly}"]`).count(), 0, ownerOnly)
    }
    await shoot(page, 'crm-customer-detail-pool')

    await claim.click()
    const box = await confirmBox(page)
    assert.equal(box.text, '确定领取客户【星火教育科技有限公司】 吗？')
    const mark = logMark(suite.room)
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'PUT', '/crm/customer/receive', mark)
    assert.equal(sent.query.get('ids'), String(customer.id))
    assert.match(await notification(page, '上限'), /系统管理员拥有的客户数已达上限（6 个）/)
    assert.equal(await page.locator('.el-message', { hasText: '成功' }).count(), 0)
    assert.equal((await consoleCall(suite.room, 'GET', '/crm/customer/get', { token, query: { id: customer.id } })).ownerUserId, null)
    assert.equal(await claim.isVisible(), true)
  } finally {
    await context.close()
  }
})

test('pool rules never saved load as off and saving them sends no day counts', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/customer/pool-config')
  try {
    await nextRequest(suite.room, 'GET', '/crm/customer-pool-config/get', mark)
    const off = page.locator('[data-field="enabled"] .el-radio', { hasText: '不启用' })
    await waitWithConsole(off.locator('.is-checked, input:checked').first().waitFor({ state: 'attached', timeout: PAGE_WAIT_MS }), lines)
    assert.equal(await page.locator('[data-field="contactExpireDays"]').count(), 0)

    // On with its days, then off again: the days are dropped.
    await page.locator('[data-field="enabled"] .el-radio', { hasText: '启用' }).last().click()
    await page.locator('[data-field="contactExpireDays"] input').fill('7')
    await page.locator('[data-field="dealExpireDays"] input').fill('30')
    await shoot(page, 'crm-customer-pool-config')
    await off.click()
    await page.locator('[data-field="contactExpireDays"]').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    const saving = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    const saved = await nextRequest(suite.room, 'PUT', '/crm/customer-pool-config/save', saving)
    assert.deepEqual(saved.body, { enabled: false, notifyEnabled: false })
    assert.equal(await toast(page, '修改成功'), '修改成功')
    await nextRequest(suite.room, 'GET', '/crm/customer-pool-config/get', saving)
  } finally {
    await context.close()
  }
})

test('the limit tabs list the owned and the locked limits, each with its own columns', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/customer/limit-config')
  try {
    const owned = await nextRequest(suite.room, 'GET', '/crm/customer-limit-config/page', mark)
    assert.equal(owned.query.get('type'), '1')
    await waitForList(page, lines)
    await page.locator('.el-table__body', { hasText: '网络技术教研室，学生处' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('th', { hasText: '成交客户是否占用拥有客户数' }).count(), 1)
    await shoot(page, 'crm-customer-limit-owned')

    const switched = logMark(suite.room)
    await page.locator('.el-tabs__item', { hasText: '锁定客户数限制' }).click()
    const locked = await nextRequest(suite.room, 'GET', '/crm/customer-limit-config/page', switched)
    assert.equal(locked.query.get('type'), '2')
    const lockedList = page.locator('.el-tab-pane:visible')
    await lockedList.locator('.el-table__body', { hasText: '陈老师' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await lockedList.locator('th', { hasText: '锁定客户数上限' }).count(), 1)
    assert.equal(await lockedList.locator('th', { hasText: '成交客户是否占用拥有客户数' }).count(), 0)
    assert.deepEqual(requestsTo(suite.room, 'GET', '/crm/customer-limit-config/page', switched).map((r) => r.query.get('type')), ['2'])
  } finally {
    await context.close()
  }
})

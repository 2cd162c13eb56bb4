// Coupon templates typed in yuan and tenths and saved in fen and per cent, reopened as typed; a
// reward activity's tier coupons: removed ones leave the tier's map, added ones need a count.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  chooseOption,
  formDialog,
  formField,
  logMark,
  nextRequest,
  openListPage,
  requestsTo,
  rowAction,
  rowWith,
  toast,
  typeInto,
  waitForLoaded,
} from '../support/listPage.mjs'

const suite = useConsoleSuite()
const SHOTS = process.env.KESTROVA_SHOTS

const radio = (page, field, label) => formField(page, field).locator('.el-radio', { hasText: label }).first().click()
const inputOf = (page, field) => formField(page, field).locator('input').first()
const dialogTitled = (page, title) => page.locator('.console-dialog:visible', { has: page.locator('.console-dialog__header', { hasText: title }) })

async function waitForValue(page, input, value) {
  await page.waitForFunction(([element, wanted]) => element.value === wanted, [await input.elementHandle(), value], { timeout: PAGE_WAIT_MS })
}

test('a category percentage coupon issued by the merchant: 8.5 折 sent as 85, counts unlimited, category [7]; reopened as typed', async () => {
  const { context, page, lines } = await openListPage(suite, '/mall/promotion/coupon/template', '/promotion/coupon-template/page')
  try {
    await action(page, 'create').click()
    await formDialog(page).waitFor({ timeout: PAGE_WAIT_MS })
    await typeInto(page, 'name', '网络课程折扣券')
    await radio(page, 'productScope', '品类劵')
    await chooseOption(page, formField(page, 'productCategoryIds').locator('.el-select'), '编程教材')
    await radio(page, 'discountType', '折扣')
    await typeInto(page, 'discountPercent', '8.5')
    await typeInto(page, 'discountLimitPrice', '20')
    await typeInto(page, 'usePrice', '99.9')
    // Counts typed while members take the coupon are dropped once the merchant issues it.
    await typeInto(page, 'totalCount', '50')
    await typeInto(page, 'takeLimitCount', '3')
    await radio(page, 'takeType', '指定发放')
    await radio(page, 'validityType', '领取之后')
    await typeInto(page, 'fixedStartTerm', '0')
    await typeInto(page, 'fixedEndTerm', '7')
    if (SHOTS) await formDialog(page).screenshot({ path: `${SHOTS}/coupon-form.png` })

    let mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/promotion/coupon-template/create', mark)
    assert.deepEqual(
      [created.body.discountPercent, created.body.discountLimitPrice, created.body.usePrice, created.body.totalCount, created.body.takeLimitCount],
      [85, 2000, 9990, -1, -1],
    )
    assert.deepEqual(created.body.productScopeValues, [7])
    assert.deepEqual([created.body.fixedStartTerm, created.body.fixedEndTerm, created.body.validityType], [0, 7, 2])
    await toast(page, '新增成功')
    await nextRequest(suite.room, 'GET', '/promotion/coupon-template/page', created.seq)
    await waitForLoaded(page, lines)

    const row = rowWith(page, '网络课程折扣券')
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await row.textContent(), /85%[\s\S]*领取后第 0 - 7 天内可用[\s\S]*不限制[\s\S]*不限制[\s\S]*无领取限制/)

    mark = logMark(suite.room)
    await rowAction(row, 'edit').click()
    await nextRequest(suite.room, 'GET', '/promotion/coupon-template/get', mark)
    await waitForValue(page, inputOf(page, 'discountPercent'), '8.5')
    await waitForValue(page, inputOf(page, 'usePrice'), '99.90')
    await formField(page, 'productCategoryIds').locator('.el-select__selected-item', { hasText: '编程教材' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await formField(page, 'totalCount').count(), 0)

    mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const updated = await nextRequest(suite.room, 'PUT', '/promotion/coupon-template/update', mark)
    assert.deepEqual([updated.body.discountPercent, updated.body.usePrice, updated.body.productScopeValues], [85, 9990, [7]])
    await toast(page, '修改成功')
  } finally {
    await context.close()
  }
})

test('reward tiers: the first is not removable, a removed coupon leaves the map, an added one needs a count; 99.5 yuan sent as 9950', async () => {
  const { context, page, lines } = await openListPage(suite, '/mall/promotion/reward-activity', '/promotion/reward-activity/page')
  try {
    let mark = logMark(suite.room)
    await rowAction(rowWith(page, '开学季满减送'), 'edit').click()
    await nextRequest(suite.room, 'GET', '/promotion/reward-activity/get', mark)
    const dialog = formDialog(page)
    const tiers = dialog.locator('[data-tier]')
    // Tier 2 gives coupon 3, loaded by id.
    await nextRequest(suite.room, 'GET', '/promotion/coupon-template/list', mark)
    const given = tiers.nth(1).locator('[data-coupon="3"]')
    await given.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await given.textContent(), /笔记本电脑立减 200[\s\S]*￥200\.00/)
    assert.equal(await tiers.nth(0).locator('[data-action="remove-tier"]').count(), 0)
    assert.equal(await tiers.nth(1).locator('[data-action="remove-tier"]').count(), 1)

    await tiers.nth(0).locator('[data-input="limit"] input').fill('99.5')
    await given.locator('[data-action="remove-coupon"]').click()
    await given.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    // Tier 1 gets a merchant-issued coupon from the picker, with no count yet.
    mark = logMark(suite.room)
    await tiers.nth(0).locator('[data-action="add-coupon"]').click()
    const picked = await nextRequest(suite.room, 'GET', '/promotion/coupon-template/page', mark)
    assert.equal(picked.query.get('canTakeTypes[0]'), '2')
    const picker = dialogTitled(page, '选择优惠劵')
    const choice = picker.locator('.el-table__row', { hasText: '竞赛获奖奖励券' })
    await choice.waitFor({ timeout: PAGE_WAIT_MS })
    await choice.locator('.el-checkbox').click()
    await picker.locator('[data-action="confirm"]').click()
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    const added = tiers.nth(0).locator('[data-coupon="7"]')
    await added.waitFor({ timeout: PAGE_WAIT_MS })
    if (SHOTS) await dialog.screenshot({ path: `${SHOTS}/reward-form.png` })

    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '请填写赠送优惠券的数量')
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/promotion/reward-activity/update', mark), [])

    await added.locator('input').fill('2')
    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const updated = await nextRequest(suite.room, 'PUT', '/promotion/reward-activity/update', mark)
    assert.deepEqual(updated.body.rules.map((rule) => [rule.limit, rule.giveCouponTemplateCounts]), [[9950, { 7: 2 }], [30000, {}]])
    await toast(page, '修改成功')
    await nextRequest(suite.room, 'GET', '/promotion/reward-activity/page', updated.seq)
    await waitForLoaded(page, lines)
  } finally {
    await context.close()
  }
})

// CRM opportunities against the exam room: the form's product lines copy the chosen product and
// count every total to the fen; "输单" sends only `endStatus` 2 and then the stage no longer
// changes; a new stage group sends its stages without the fixed end stages.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { action, chooseOption, formDialog, formField, logMark, nextRequest, openOptions, requestsTo, toast, typeInto, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()

/** The value shown by a read-only input of the form dialog. */
const shown = (locator) => locator.locator('input').first().inputValue()

/** Types into an input number and leaves it, so that it takes the value. */
async function enterNumber(input, value) {
  await input.locator('input').first().fill(String(value))
  await input.locator('input').first().press('Tab')
}

test('product lines copy the product and the totals come to the fen: 3 × 11.30 × 3 at 5 % gives 101.70, 5.09 off and 96.61', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/business')
  try {
    await waitForList(page, lines)
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await typeInto(page, 'name', '数据分析三期班')
    await chooseOption(page, formField(page, 'customerId').locator('.el-select'), '西溪实验中学')
    await chooseOption(page, formField(page, 'statusTypeId').locator('.el-select'), '企业培训项目')

    const rows = dialog.locator('.business-products .el-table__body-wrapper tr.el-table__row')
    for (let n = 1; n <= 3; n++) {
      await dialog.locator('[data-action="add-line"]').click()
      await rows.nth(n - 1).waitFor({ timeout: PAGE_WAIT_MS })
    }
    // Choosing a product copies its code, list price and unit, and offers the list price.
    const first = rows.nth(0)
    await chooseOption(page, first.locator('[data-field="productId"]').first(), 'Python 数据分析课程')
    await page.waitForFunction((row) => row.querySelector('[data-field="productNo"] input')?.value === 'KC-PY-02', await first.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.equal(await shown(first.locator('[data-field="productPrice"]')), '160.00')
    assert.equal(await first.locator('[data-field="businessPrice"] input').inputValue(), '160.00')
    assert.equal(await shown(first.locator('[data-field="lineTotal"]')), '160.00')
    assert.match(await first.textContent(), /课时/)

    for (let n = 0; n < 3; n++) {
      const row = rows.nth(n)
      if (n > 0) await chooseOption(page, row.locator('[data-field="productId"]').first(), 'Python 数据分析课程')
      await enterNumber(row.locator('[data-field="businessPrice"]'), '11.3')
      await enterNumber(row.locator('[data-field="count"]'), '3')
      await page.waitForFunction((r) => r.querySelector('[data-field="lineTotal"] input')?.value === '33.90', await row.elementHandle(), { timeout: PAGE_WAIT_MS })
    }
    await enterNumber(formField(page, 'discountPercent'), '5')
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-field="totalPrice"] input')?.value === '96.61', undefined, { timeout: PAGE_WAIT_MS })
    assert.equal(await shown(formField(page, 'totalProductPrice')), '101.70')
    await shoot(page, 'crm-business-form')

    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = (await nextRequest(suite.room, 'POST', '/crm/business/create', mark)).body
    assert.deepEqual([sent.totalProductPrice, sent.totalPrice, sent.discountPercent], [101.7, 96.61, 5])
    assert.deepEqual(sent.products.map((line) => [line.productNo, line.productPrice, line.businessPrice, line.count, line.totalPrice]), [
      ['KC-PY-02', 160, 11.3, 3, 33.9],
      ['KC-PY-02', 160, 11.3, 3, 33.9],
      ['KC-PY-02', 160, 11.3, 3, 33.9],
    ])
    await toast(page, '新增成功')
  } finally {
    await context.close()
  }
})

test('an incomplete product line keeps the opportunity unsaved', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/business')
  try {
    await waitForList(page, lines)
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await typeInto(page, 'name', '缺产品的商机')
    await chooseOption(page, formField(page, 'customerId').locator('.el-select'), '西溪实验中学')
    await chooseOption(page, formField(page, 'statusTypeId').locator('.el-select'), '企业培训项目')
    await dialog.locator('[data-action="add-line"]').click()
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('.el-form-item__error', { hasText: '产品不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'POST', '/crm/business/create', mark), [])
  } finally {
    await context.close()
  }
})

test('"输单" sends endStatus 2 and no statusId; the ended opportunity offers no further stage change', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/business/detail/7')
  try {
    await nextRequest(suite.room, 'GET', '/crm/permission/list', mark)
    const change = page.locator('[data-action="change-status"]')
    await waitWithConsole(change.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal(await change.isDisabled(), false)
    await shoot(page, 'crm-business-detail')
    await change.click()
    const dialog = page.locator('.console-dialog', { hasText: '变更商机状态' })
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    const select = dialog.locator('[data-field="stage"] .el-select')
    // It opens on the current stage.
    await page.waitForFunction((element) => element.textContent.includes('意向沟通(赢单率：20%)'), await select.elementHandle(), { timeout: PAGE_WAIT_MS })
    const options = await openOptions(page, select)
    assert.deepEqual(await options.locator('.el-select-dropdown__item').allTextContents(), [
      '意向沟通(赢单率：20%)', '课程定制(赢单率：50%)', '合同确认(赢单率：90%)', '赢单(赢单率：100%)', '输单(赢单率：0%)', '无效(赢单率：0%)',
    ])
    await options.locator('.el-select-dropdown__item', { hasText: '输单' }).click()
    const sending = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'PUT', '/crm/business/update-status', sending)
    assert.deepEqual(sent.body, { id: 7, endStatus: 2 })
    await toast(page, '更新商机状态成功')
    await nextRequest(suite.room, 'GET', '/crm/business/get', sent.seq)
    await page.locator('[data-action="change-status"].is-disabled').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a new stage group starts with one stage, lists the three end stages and sends only its own stages', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/business/status')
  try {
    await waitForList(page, lines)
    await page.locator('.el-table__body tr', { hasText: '实训室建设项目' }).filter({ hasText: '全公司' }).waitFor({ timeout: PAGE_WAIT_MS })
    await action(page, 'create').click()
    const dialog = formDialog(page)
    const stages = dialog.locator('[data-field="stages"] .el-table__body tr.el-table__row')
    await stages.nth(3).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual((await stages.allTextContents()).map((text) => text.replace(/\s+/g, '')), ['阶段1添加删除', '结束赢单100', '结束输单0', '结束无效0'])
    assert.equal(await stages.nth(0).locator('[data-action="remove-stage"]').first().isDisabled(), true)

    await typeInto(page, 'name', '信创适配项目')
    await stages.nth(0).locator('[data-field="stageName"] input').fill('方案交流')
    await enterNumber(stages.nth(0).locator('[data-field="stagePercent"]'), '25')
    await stages.nth(0).locator('[data-action="add-stage"]').click()
    await stages.nth(4).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await stages.nth(0).locator('[data-action="remove-stage"]').first().isDisabled(), false)
    await stages.nth(1).locator('[data-field="stageName"] input').fill('试点部署')
    await enterNumber(stages.nth(1).locator('[data-field="stagePercent"]'), '70.5')

    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = (await nextRequest(suite.room, 'POST', '/crm/business-status/create', mark)).body
    assert.deepEqual(sent.statuses, [{ name: '方案交流', percent: 25 }, { name: '试点部署', percent: 70.5 }])
    assert.deepEqual(sent.deptIds, [])
    await toast(page, '新增成功')
    await page.locator('.el-table__body tr', { hasText: '信创适配项目' }).waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

// CRM contracts against the exam room, as the teacher (a salesperson and one of the approvers):
// a contract takes over an opportunity's two lines at its prices as new lines; another customer
// empties them while editing a saved contract keeps them; a submitted contract is followed in its
// process instance, which shows the contract as its business form and approves it; a refused
// submit reports no success and leaves the draft; customers and opportunities list their contracts.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, signInConsole, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import {
  action,
  chooseOption,
  confirmBox,
  failNext,
  filterInput,
  formDialog,
  formField,
  logMark,
  nextRequest,
  requestsTo,
  rowAction,
  rowWith,
  toast,
  typeInto,
  waitForList,
} from '../support/listPage.mjs'

const suite = useConsoleSuite()
const teacher = { account: CONSOLE_TEACHER }

/** The value shown by a read-only input of the form dialog. */
const shown = (locator) => locator.locator('input').first().inputValue()

const productRows = (dialog) => dialog.locator('.business-products .el-table__body-wrapper tr.el-table__row')

/** A draft of the teacher's made through the API; resolves with its id. */
async function draftContract(name) {
  const { accessToken } = await signInConsole(suite.room, CONSOLE_TEACHER)
  return consoleCall(suite.room, 'POST', '/crm/contract/create', {
    token: accessToken,
    body: { name, customerId: 3, ownerUserId: 2, orderDate: Date.now(), products: [{ productId: 2, contractPrice: 150, count: 2 }] },
  })
}

async function contractOf(id) {
  const { accessToken } = await signInConsole(suite.room, CONSOLE_TEACHER)
  return consoleCall(suite.room, 'GET', '/crm/contract/get', { token: accessToken, query: { id } })
}

/** The contract list filtered to one contract by name; resolves with its row. */
async function listed(page, lines, name) {
  await filterInput(page, 'name').fill(name)
  const mark = logMark(suite.room)
  await action(page, 'search').click()
  await nextRequest(suite.room, 'GET', '/crm/contract/page', mark)
  const row = rowWith(page, name)
  await waitWithConsole(row.waitFor({ timeout: PAGE_WAIT_MS }), lines)
  return row
}

test('a contract from an opportunity takes its two lines at its prices, without their ids', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/contract', teacher)
  try {
    await waitForList(page, lines)
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await formField(page, 'no').locator('input').getAttribute('placeholder'), '保存时自动生成')
    // No opportunity and no customer signatory before a customer is chosen.
    assert.equal(await formField(page, 'businessId').locator('.el-select.is-disabled, .el-select__wrapper.is-disabled').count() > 0, true)
    await typeInto(page, 'name', '钱江学院实训室一期合同')
    await chooseOption(page, formField(page, 'customerId').locator('.el-select'), '钱江职业技术学院')
    const loading = logMark(suite.room)
    await chooseOption(page, formField(page, 'businessId').locator('.el-select'), '钱江学院网络实训室')
    await nextRequest(suite.room, 'GET', '/crm/business/get', loading)
    const rows = productRows(dialog)
    await page.waitForFunction((root) => root.querySelectorAll('.business-products .el-table__body-wrapper tr.el-table__row').length === 2, await dialog.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.equal(await rows.nth(0).locator('[data-field="contractPrice"] input').inputValue(), '4400.00')
    assert.equal(await rows.nth(1).locator('[data-field="contractPrice"] input').inputValue(), '160.00')
    assert.deepEqual([await shown(rows.nth(0).locator('[data-field="lineTotal"]')), await shown(rows.nth(1).locator('[data-field="lineTotal"]'))], ['44000.00', '5120.00'])
    assert.equal(await shown(formField(page, 'totalProductPrice')), '49120.00')
    await chooseOption(page, formField(page, 'signContactId').locator('.el-select'), '郑凯')
    const orderDate = formField(page, 'orderDate').locator('input').first()
    await orderDate.fill('2026-12-10')
    await orderDate.press('Enter')
    const discount = formField(page, 'discountPercent').locator('input').first()
    await discount.fill('3.5')
    await discount.press('Tab')
    // 49120 × 3.5 % = 1719.20 off.
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-field="totalPrice"] input')?.value === '47400.80', undefined, { timeout: PAGE_WAIT_MS })
    await shoot(page, 'crm-contract-form')

    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = (await nextRequest(suite.room, 'POST', '/crm/contract/create', mark)).body
    assert.deepEqual([sent.customerId, sent.businessId, sent.signContactId, sent.totalProductPrice, sent.totalPrice, sent.discountPercent], [2, 2, 3, 49120, 47400.8, 3.5])
    assert.equal(typeof sent.orderDate, 'number')
    assert.deepEqual(sent.products.map((line) => [line.productId, line.productPrice, line.contractPrice, line.count, line.totalPrice, 'id' in line, 'businessPrice' in line]), [
      [10, 4580, 4400, 10, 44000, false, false],
      [4, 170, 160, 32, 5120, false, false],
    ])
    await toast(page, '新增成功')
  } finally {
    await context.close()
  }
})

test('another customer empties the lines; editing a saved contract keeps its lines and saves them', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/contract', teacher)
  try {
    await waitForList(page, lines)
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await chooseOption(page, formField(page, 'customerId').locator('.el-select'), '钱江职业技术学院')
    await chooseOption(page, formField(page, 'businessId').locator('.el-select'), '钱江学院网络实训室')
    await page.waitForFunction((root) => root.querySelectorAll('.business-products .el-table__body-wrapper tr.el-table__row').length === 2, await dialog.elementHandle(), { timeout: PAGE_WAIT_MS })
    await chooseOption(page, formField(page, 'customerId').locator('.el-select'), '杭州数联科技有限公司')
    await page.waitForFunction((root) => root.querySelectorAll('.business-products .el-table__body-wrapper tr.el-table__row').length === 0, await dialog.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.equal((await formField(page, 'businessId').textContent()).includes('钱江学院网络实训室'), false)
    assert.equal(await shown(formField(page, 'totalPrice')), '0.00')
    await dialog.locator('[data-action="cancel"]').click()

    // The sample draft of 数联科技 was made from its opportunity's line.
    const row = await listed(page, lines, '数联科技 Java 实训班合同')
    const loading = logMark(suite.room)
    await rowAction(row, 'edit').click()
    const got = await nextRequest(suite.room, 'GET', '/crm/contract/get', loading)
    const saved = await contractOf(Number(got.query.get('id')))
    await page.waitForFunction((root) => root.querySelectorAll('.business-products .el-table__body-wrapper tr.el-table__row').length === 1, await dialog.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.match(await formField(page, 'businessId').textContent(), /数联科技 Java 实训班/)
    assert.equal(await shown(formField(page, 'totalPrice')), '10880.00')
    await typeInto(page, 'remark', '开班前两周确认名单')
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = (await nextRequest(suite.room, 'PUT', '/crm/contract/update', mark)).body
    assert.deepEqual([sent.businessId, sent.remark, sent.totalPrice], [saved.businessId, '开班前两周确认名单', 10880])
    assert.deepEqual(sent.products.map((line) => [line.id, line.productId, line.contractPrice, line.count]), saved.products.map((line) => [line.id, line.productId, line.contractPrice, line.count]))
    await toast(page, '修改成功')
  } finally {
    await context.close()
  }
})

test('a submitted contract awaits approval; " 查看审批 " shows it in its process instance, approved there it reads approved', async () => {
  const id = await draftContract('待审批的培训合同')
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/contract', teacher)
  try {
    await waitForList(page, lines)
    let row = await listed(page, lines, '待审批的培训合同')
    assert.equal(await rowAction(row, 'view-approval').count(), 0)
    await rowAction(row, 'submit').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '您确定提交【待审批的培训合同】审核吗？')
    const mark = logMark(suite.room)
    await box.press('确定')
    await nextRequest(suite.room, 'PUT', '/crm/contract/submit', mark)
    await toast(page, '提交审核成功！')
    await nextRequest(suite.room, 'GET', '/crm/contract/page', mark)
    row = rowWith(page, '待审批的培训合同')
    await waitWithConsole(rowAction(row, 'view-approval').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.match(await row.textContent(), /审批中/)
    assert.equal(await rowAction(row, 'edit').count(), 0)
    assert.equal(await rowAction(row, 'submit').count(), 0)
    const contract = await contractOf(id)
    assert.equal(contract.auditStatus, 10)

    await rowAction(row, 'view-approval').click()
    await page.waitForURL((url) => url.pathname.endsWith('/bpm/process-instance/detail') && url.searchParams.get('id') === String(contract.processInstanceId), { timeout: PAGE_WAIT_MS })
    // The instance's business form is the contract's own page.
    const view = page.locator('.process-instance-detail__form')
    await waitWithConsole(view.locator('.crm-detail__name', { hasText: '待审批的培训合同' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await view.locator('[data-section="basic"]', { hasText: contract.no }).waitFor({ state: 'attached', timeout: PAGE_WAIT_MS })
    assert.match(await view.locator('[data-field="auditStatus"]').textContent(), /审批中/)
    await shoot(page, 'crm-contract-approval')

    await page.locator('.process-instance-btn-container [data-op="approve"]').click()
    const form = page.locator('[data-op-form="approve"]')
    await form.waitFor({ state: 'visible', timeout: PAGE_WAIT_MS })
    const approving = logMark(suite.room)
    await form.locator('button', { hasText: '通过' }).first().click()
    const approved = await nextRequest(suite.room, 'PUT', '/bpm/task/approve', approving)
    await toast(page, '审批通过成功')
    assert.equal((await contractOf(id)).auditStatus, 20)
    // The decided instance reads its contract again, which now reads approved.
    await nextRequest(suite.room, 'GET', '/crm/contract/get', approved.seq)
    await view.getByRole('tab', { name: '基本信息' }).click()
    await waitWithConsole(view.locator('[data-field="auditStatus"]', { hasText: '审核通过' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
  } finally {
    await context.close()
  }
  const detail = await openConsoleRoute(suite, `/crm/contract/detail/${id}`, teacher)
  try {
    await waitWithConsole(detail.page.locator('.crm-detail__name', { hasText: '待审批的培训合同' }).waitFor({ timeout: PAGE_WAIT_MS }), detail.lines)
    await detail.page.getByRole('tab', { name: '基本信息' }).click()
    const status = detail.page.locator('[data-field="auditStatus"]')
    await status.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await status.textContent(), /审核通过/)
    await shoot(detail.page, 'crm-contract-detail')
    await detail.page.getByRole('tab', { name: '产品' }).click()
    await detail.page.locator('.el-tab-pane .el-table__row', { hasText: 'Python 数据分析课程' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await detail.page.locator('.business-product-list__totals').textContent(), /产品总金额：300\.00/)
  } finally {
    await detail.context.close()
  }
})

test('a submit the room refuses shows no success and leaves the draft', async () => {
  const id = await draftContract('提交失败的合同')
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/contract', teacher)
  try {
    await waitForList(page, lines)
    const row = await listed(page, lines, '提交失败的合同')
    await shoot(page, 'crm-contract-list')
    failNext(suite.room, 'PUT', '/crm/contract/submit', { code: 500, msg: '流程引擎暂不可用' })
    await rowAction(row, 'submit').click()
    const mark = logMark(suite.room)
    await (await confirmBox(page)).press('确定')
    await nextRequest(suite.room, 'PUT', '/crm/contract/submit', mark)
    // The HTTP client reports a server error in its own words.
    await waitWithConsole(page.locator('.el-message--error').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal(await page.locator('.el-message', { hasText: '提交审核成功！' }).count(), 0)
    assert.deepEqual(requestsTo(suite.room, 'GET', '/crm/contract/page', mark), [])
    assert.equal(await rowAction(row, 'submit').count(), 1)
    assert.equal((await contractOf(id)).auditStatus, 0)
  } finally {
    await context.close()
  }
})

test('the customer and opportunity pages list their contracts; " 创建合同 " opens an empty form', async () => {
  const cases = [
    ['/crm/customer/detail/2', '/crm/contract/page-by-customer', 'customerId', '2', '钱江学院网络实训室建设合同'],
    ['/crm/business/detail/1', '/crm/contract/page-by-business', 'businessId', '1', '数联科技 Java 实训班合同'],
  ]
  for (const [route, path, field, value, name] of cases) {
    const { context, page, lines } = await openConsoleRoute(suite, route, teacher)
    try {
      const tab = page.getByRole('tab', { name: '合同' })
      await waitWithConsole(tab.waitFor({ timeout: PAGE_WAIT_MS }), lines)
      const mark = logMark(suite.room)
      await tab.click()
      const sent = await nextRequest(suite.room, 'GET', path, mark)
      assert.equal(sent.query.get(field), value)
      const list = page.locator('.contract-list')
      await list.locator('.el-table__row', { hasText: name }).waitFor({ timeout: PAGE_WAIT_MS })
      await list.locator('[data-action="create-contract"]').click()
      const dialog = formDialog(page)
      await dialog.waitFor({ timeout: PAGE_WAIT_MS })
      assert.deepEqual([await formField(page, 'name').locator('input').inputValue(), (await formField(page, 'customerId').textContent()).includes('请选择客户')], ['', true])
      await dialog.locator('[data-action="cancel"]').click()
    } finally {
      await context.close()
    }
  }
})

// CRM receivables against the exam room, as the teacher (a salesperson): a contract proposes what it
// still has to bring in and an instalment its amount and method; a receivable recorded from a plan
// names the plan and never takes its id; editing keeps the stored amount; a plan shows what came in
// and what is still missing, and offers no second receivable.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, signInConsole, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { chooseOption, confirmBox, failNext, formDialog, formField, logMark, nextRequest, openListPage, rowAction, rowWith, toast } from '../support/listPage.mjs'

const suite = useConsoleSuite()
const asTeacher = { account: CONSOLE_TEACHER }

/** The value an input of the form dialog shows once it reads `expected`. */
async function waitForValue(page, field, expected) {
  await page.waitForFunction(
    ([name, value]) => document.querySelector(`.console-dialog [data-field="${name}"] input`)?.value === value,
    [field, expected],
    { timeout: PAGE_WAIT_MS },
  )
}

/** The text a select of the form dialog shows. */
const selected = (page, field) => formField(page, field).locator('.el-select__selected-item:not(.is-hidden), .el-select__placeholder').first().textContent()

/** Types a day into the date field and leaves it. */
async function enterDay(page, field, day) {
  const input = formField(page, field).locator('input').first()
  await input.fill(day)
  await input.press('Enter')
}

/** Approves a receivable's running instance as the administrator. */
async function approve(token, receivableId) {
  const { processInstanceId } = await consoleCall(suite.room, 'GET', '/crm/receivable/get', { token, query: { id: receivableId } })
  const todo = await consoleCall(suite.room, 'GET', '/bpm/task/todo-page', { token, query: { pageNo: 1, pageSize: 100 } })
  const task = todo.list.find((t) => t.processInstance.id === Number(processInstanceId))
  assert.ok(task, `no task of instance ${processInstanceId}`)
  await consoleCall(suite.room, 'PUT', '/bpm/task/approve', { token, body: { id: task.id, reason: '同意' } })
}

test('a contract proposes its outstanding 700.00, and "第 2 期" its own amount and method', async () => {
  const admin = await adminToken(suite.room)
  const call = (method, path, body) => consoleCall(suite.room, method, path, { token: admin, body })
  // 滨江区就业服务中心 (the teacher's) has no contract yet: one of 1000, 300 received and approved.
  const contractId = await call('POST', '/crm/contract/create', {
    name: '就业技能培训合同', customerId: 4, orderDate: Date.now(), ownerUserId: 2, discountPercent: 0,
    products: [{ productId: 1, contractPrice: 1000, count: 1 }],
  })
  const received = await call('POST', '/crm/receivable/create', { customerId: 4, contractId, price: 300, returnTime: Date.now(), returnType: 5, ownerUserId: 2 })
  await consoleCall(suite.room, 'PUT', '/crm/receivable/submit', { token: admin, query: { id: received } })
  await approve(admin, received)
  for (const [price, returnType] of [[300, 5], [250.5, 4]]) {
    await call('POST', '/crm/receivable-plan/create', { customerId: 4, contractId, price, returnTime: Date.now() + 30 * 86_400_000, returnType, ownerUserId: 2 })
  }
  const secondPlan = (await consoleCall(suite.room, 'GET', '/crm/receivable-plan/simple-list', { token: admin, query: { customerId: 4, contractId } }))[1]

  const { context, page, lines } = await openListPage(suite, '/crm/receivable', '/crm/receivable/page', asTeacher)
  try {
    await page.locator('.crud-list [data-action="create"]').click()
    await formDialog(page).waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, formField(page, 'customerId').locator('.el-select'), '滨江区就业服务中心')
    await chooseOption(page, formField(page, 'contractId').locator('.el-select'), '就业技能培训合同')
    await waitWithConsole(waitForValue(page, 'price', '700.00'), lines)
    await chooseOption(page, formField(page, 'planId').locator('.el-select'), '第 2 期')
    await waitForValue(page, 'price', '250.50')
    assert.equal((await selected(page, 'returnType')).trim(), '电汇')
    await enterDay(page, 'returnTime', '2026-12-20')
    await shoot(page, 'crm-receivable-form')

    const mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const sent = (await nextRequest(suite.room, 'POST', '/crm/receivable/create', mark)).body
    assert.deepEqual([sent.customerId, sent.contractId, sent.planId, sent.price, sent.returnType], [4, contractId, secondPlan.id, 250.5, 4])
    await toast(page, '新增成功')
    const plan = await consoleCall(suite.room, 'GET', '/crm/receivable-plan/get', { token: admin, query: { id: secondPlan.id } })
    assert.ok(plan.receivableId > 0)
  } finally {
    await context.close()
  }
})

test('a receivable recorded from a plan names the plan and takes none of its id; the plan then offers no second one', async () => {
  const { context, page } = await openListPage(suite, '/crm/receivable-plan', '/crm/receivable-plan/page', asTeacher)
  try {
    // The sample's second instalment of 钱江职业技术学院's contract: 20000.00, 网上转账.
    const row = rowWith(page, '20000.00')
    await rowAction(row, 'create-receivable').click()
    await formDialog(page).waitFor({ timeout: PAGE_WAIT_MS })
    await waitForValue(page, 'price', '20000.00')
    assert.equal((await selected(page, 'planId')).trim(), '第 2 期')
    await page.waitForFunction(() => /钱江职业技术学院/.test(document.querySelector('.console-dialog [data-field="customerId"]')?.textContent ?? ''), undefined, { timeout: PAGE_WAIT_MS })
    assert.equal((await selected(page, 'returnType')).trim(), '网上转账')
    await enterDay(page, 'returnTime', '2026-12-19')
    const mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const sent = (await nextRequest(suite.room, 'POST', '/crm/receivable/create', mark)).body
    assert.equal(sent.planId, 2)
    assert.equal(sent.id ?? null, null)
    assert.deepEqual([sent.customerId, sent.contractId, sent.price, sent.returnType], [2, 2, 20000, 5])
    await toast(page, '新增成功')
    await nextRequest(suite.room, 'GET', '/crm/receivable-plan/page', mark)
    await page.waitForFunction(
      () => [...document.querySelectorAll('.crud-list .el-table__body tr.el-table__row')]
        .find((tr) => tr.textContent.includes('20000.00'))?.querySelector('[data-action="create-receivable"]')?.disabled === true,
      undefined,
      { timeout: PAGE_WAIT_MS },
    )
  } finally {
    await context.close()
  }
})

test('a plan of 500 with 400 received shows 400.00 and 100.00 and a disabled " 创建回款 "', async () => {
  const { context, page, lines } = await openListPage(suite, '/crm/receivable-plan', '/crm/receivable-plan/page', asTeacher)
  try {
    const row = rowWith(page, '500.00').filter({ hasText: '400.00' })
    await waitWithConsole(row.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const cells = (await row.locator('td').allTextContents()).map((text) => text.trim())
    assert.ok(cells.includes('400.00') && cells.includes('100.00'), cells.join(' | '))
    assert.equal(await rowAction(row, 'create-receivable').isDisabled(), true)
    await shoot(page, 'crm-receivable-plan-list')

    // Its detail page says the same.
    await row.locator('.el-link').filter({ hasText: /^1$/ }).click()
    await page.locator('[data-field="outstandingPrice"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.waitForFunction(() => document.querySelector('[data-field="outstandingPrice"]')?.textContent.trim() === '100.00', undefined, { timeout: PAGE_WAIT_MS })
    assert.equal((await page.locator('[data-field="receivedPrice"]').textContent()).trim(), '400.00')
    assert.equal((await page.locator('.crm-detail__name').textContent()).trim(), '第 1 期')
    await shoot(page, 'crm-receivable-plan-detail')
  } finally {
    await context.close()
  }
})

test('editing a saved receivable keeps its stored amount and sends it back', async () => {
  const token = (await signInConsole(suite.room, CONSOLE_TEACHER)).accessToken
  const id = await consoleCall(suite.room, 'POST', '/crm/receivable/create', {
    token, body: { customerId: 2, contractId: 2, price: 123.45, returnTime: Date.now(), returnType: 2, ownerUserId: 2, remark: '首付款' },
  })
  const { no } = await consoleCall(suite.room, 'GET', '/crm/receivable/get', { token, query: { id } })
  const { context, page } = await openListPage(suite, '/crm/receivable', '/crm/receivable/page', asTeacher)
  try {
    await rowAction(rowWith(page, no), 'edit').click()
    await formDialog(page).waitFor({ timeout: PAGE_WAIT_MS })
    // The contract's choices arrive and the amount is still the stored one, not the contract's outstanding.
    await page.waitForFunction(() => /钱江学院网络实训室建设合同/.test(document.querySelector('.console-dialog [data-field="contractId"]')?.textContent ?? ''), undefined, { timeout: PAGE_WAIT_MS })
    await waitForValue(page, 'price', '123.45')
    const mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const sent = (await nextRequest(suite.room, 'PUT', '/crm/receivable/update', mark)).body
    assert.deepEqual([sent.id, sent.price, sent.contractId, sent.planId ?? null], [id, 123.45, 2, null])
    await toast(page, '修改成功')

    // Its detail page.
    await rowWith(page, no).locator('.el-link').first().click()
    await page.waitForFunction(() => document.querySelector('[data-field="price"]')?.textContent.trim() === '123.45', undefined, { timeout: PAGE_WAIT_MS })
    await shoot(page, 'crm-receivable-detail')
  } finally {
    await context.close()
  }
})

test('submitting a draft asks by its number; a refused submit leaves it a draft, a granted one offers " 查看审批 ", which shows the receivable as the instance\'s form', async () => {
  const token = (await signInConsole(suite.room, CONSOLE_TEACHER)).accessToken
  const id = await consoleCall(suite.room, 'POST', '/crm/receivable/create', {
    token, body: { customerId: 2, contractId: 2, price: 66.6, returnTime: Date.now(), returnType: 4, ownerUserId: 2 },
  })
  const { no } = await consoleCall(suite.room, 'GET', '/crm/receivable/get', { token, query: { id } })
  const { context, page, lines } = await openListPage(suite, '/crm/receivable', '/crm/receivable/page', asTeacher)
  try {
    // The room refuses once: no success, still a draft.
    failNext(suite.room, 'PUT', '/crm/receivable/submit', { code: 500, msg: '流程引擎暂不可用' })
    let mark = logMark(suite.room)
    await rowAction(rowWith(page, no), 'submit').click()
    let box = await confirmBox(page)
    assert.equal(box.text, `您确定提交编号为【${no}】的回款审核吗？`)
    await box.press('确定')
    await nextRequest(suite.room, 'PUT', '/crm/receivable/submit', mark)
    // The HTTP client reports a server error in its own words.
    await waitWithConsole(page.locator('.el-message--error').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal(await page.locator('.el-message', { hasText: '提交审核成功！' }).count(), 0)
    assert.equal((await consoleCall(suite.room, 'GET', '/crm/receivable/get', { token, query: { id } })).auditStatus, 0)

    mark = logMark(suite.room)
    await rowAction(rowWith(page, no), 'submit').click()
    box = await confirmBox(page)
    await box.press('确定')
    await toast(page, '提交审核成功！')
    await nextRequest(suite.room, 'GET', '/crm/receivable/page', mark)
    const approval = rowAction(rowWith(page, no), 'view-approval')
    await waitWithConsole(approval.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const { processInstanceId, auditStatus } = await consoleCall(suite.room, 'GET', '/crm/receivable/get', { token, query: { id } })
    assert.equal(auditStatus, 10)
    await approval.click()
    await page.waitForURL((url) => url.searchParams.get('id') === String(processInstanceId), { timeout: PAGE_WAIT_MS })
    // The instance page shows the receivable's own detail page as its form.
    await page.waitForFunction((text) => [...document.querySelectorAll('.crm-detail__name')].some((el) => el.textContent.trim() === text), no, { timeout: PAGE_WAIT_MS })
    await page.waitForFunction(() => document.querySelector('[data-field="price"]')?.textContent.trim() === '66.60', undefined, { timeout: PAGE_WAIT_MS })
    await shoot(page, 'crm-receivable-approval')
  } finally {
    await context.close()
  }
})

test('the customer page\'s 回款 tab: an instalment\'s " 创建回款 " opens the receivable form for it', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/customer/detail/2', asTeacher)
  try {
    await waitWithConsole(page.locator('.el-tabs__item', { hasText: '回款' }).first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const mark = logMark(suite.room)
    await page.locator('.el-tabs__item', { hasText: /^回款$/ }).click()
    const plans = await nextRequest(suite.room, 'GET', '/crm/receivable-plan/page-by-customer', mark)
    assert.equal(plans.query.get('customerId'), '2')
    await nextRequest(suite.room, 'GET', '/crm/receivable/page-by-customer', mark)
    const row = page.locator('.receivable-plan-list .el-table__body tr.el-table__row').filter({ hasText: '26164.00' })
    await waitWithConsole(row.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await rowAction(row, 'create-receivable').click()
    await formDialog(page).waitFor({ timeout: PAGE_WAIT_MS })
    await waitForValue(page, 'price', '26164.00')
    assert.match(await formField(page, 'planId').textContent(), /第 3 期/)
    await shoot(page, 'crm-customer-receivable-tab')
  } finally {
    await context.close()
  }
})

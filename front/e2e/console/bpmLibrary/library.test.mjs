// The workflow library against the exam room: the listener form, whose events and value label
// follow its choices, and the form library's designer (copy and edit, saved back to the list)
// and detail dialog.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  formDialog,
  formField,
  logMark,
  nextRequest,
  openListPage,
  openOptions,
  rowAction,
  rowWith,
  toast,
  waitForLoaded,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** The texts of a select's options, once its own list is open. */
async function optionTexts(page, select) {
  const list = await openOptions(page, select)
  return (await list.locator('.el-select-dropdown__item').allTextContents()).map((text) => text.trim())
}

async function choose(page, select, label) {
  const list = await openOptions(page, select)
  await list.locator('.el-select-dropdown__item', { hasText: label }).first().click()
  await list.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
}

test('the listener form offers the events of its type, clears the event on a new type and names the value by its type', async () => {
  const { context, page } = await openListPage(suite, '/bpm/manager/process-listener', '/bpm/process-listener/page')
  try {
    await action(page, 'create').click()
    const type = formField(page, 'type').locator('.el-select')
    const event = formField(page, 'event').locator('.el-select')
    await choose(page, type, '执行监听器')
    assert.deepEqual(await optionTexts(page, event), ['start', 'end'])
    await choose(page, event, 'end')
    await choose(page, type, '任务监听器')
    assert.equal(await event.locator('.el-select__selected-item:not(.is-hidden)', { hasText: 'end' }).count(), 0)
    assert.deepEqual(await optionTexts(page, event), ['create', 'assignment', 'complete', 'delete', 'update', 'timeout'])
    await choose(page, event, 'timeout')

    const valueType = formField(page, 'valueType').locator('.el-select')
    const value = formField(page, 'value')
    await choose(page, valueType, 'Java 类')
    await value.locator('.el-form-item__label', { hasText: '类路径' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await value.locator('input').getAttribute('placeholder'), '请输入类路径')
    await choose(page, valueType, '代理表达式')
    await value.locator('.el-form-item__label', { hasText: '表达式' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await value.locator('input').getAttribute('placeholder'), '请输入表达式')
    await shoot(page, 'bpm-process-listener-form')

    await formField(page, 'name').locator('input').fill('超时升级')
    await value.locator('input').fill('${taskEscalator}')
    const mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/bpm/process-listener/create', mark)
    assert.deepEqual(
      [created.body.type, created.body.event, created.body.valueType, created.body.value, created.body.status],
      ['task', 'timeout', 'delegateExpression', '${taskEscalator}', 0],
    )
    await toast(page, '新增成功')
  } finally {
    await context.close()
  }
})

/** The stored form's rules, reduced to what a designer round trip must keep. */
function ruleSummary(fields) {
  return fields.map((text) => {
    const { type, field, title, $required, options } = JSON.parse(text)
    return { type, field, title, $required: Boolean($required), options }
  })
}

async function storedForm(name) {
  const token = await adminToken(suite.room)
  const page = await consoleCall(suite.room, 'GET', '/bpm/form/page', { token, query: { pageNo: 1, pageSize: 10, name } })
  return consoleCall(suite.room, 'GET', '/bpm/form/get', { token, query: { id: page.list[0].id } })
}

/** Opens the designer from the row of `name` by `actionName`; resolves once the stored form shows in it. */
async function openDesigner(page, name, actionName, firstTitle) {
  const mark = logMark(suite.room)
  await rowAction(rowWith(page, name).first(), actionName).click()
  await nextRequest(suite.room, 'GET', '/bpm/form/get', mark)
  await page.locator('.bpm-form-editor').getByText(firstTitle).first().waitFor({ timeout: PAGE_WAIT_MS })
}

async function openSaveDialog(page) {
  await page.locator('[data-action="save"]').click()
  const dialog = formDialog(page)
  await dialog.locator('.console-dialog__header', { hasText: '保存表单' }).waitFor({ timeout: PAGE_WAIT_MS })
  return dialog
}

test('a copied form opens in the designer and is saved as a new form named "_copy", back in the library', async () => {
  const original = await storedForm('教职工请假单')
  const { context, page, lines } = await openListPage(suite, '/bpm/manager/form', '/bpm/form/page')
  try {
    await openDesigner(page, '教职工请假单', 'copy', '请假原因')
    assert.match(page.url(), /\/bpm\/manager\/form\/edit\?/)
    await shoot(page, 'bpm-form-editor')
    const dialog = await openSaveDialog(page)
    assert.equal(await dialog.locator('[data-field="name"] input').inputValue(), '教职工请假单_copy')
    await shoot(page, 'bpm-form-editor-save')

    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/bpm/form/create', mark)
    assert.equal(created.body.id, undefined)
    assert.deepEqual([created.body.name, created.body.status, created.body.remark], ['教职工请假单_copy', 0, original.remark])
    assert.ok(created.body.fields.every((text) => typeof text === 'string'), 'every rule is stored as its own text')
    assert.deepEqual(ruleSummary(created.body.fields), ruleSummary(original.fields))
    assert.equal(JSON.parse(created.body.conf).form.labelWidth, '100px')
    await toast(page, '新增成功')

    // Back in the library, which shows the new form.
    await nextRequest(suite.room, 'GET', '/bpm/form/page', created.seq)
    await page.waitForURL(/\/bpm\/manager\/form(\?|$)/, { timeout: PAGE_WAIT_MS })
    await waitForLoaded(page, lines)
    await rowWith(page, '教职工请假单_copy').first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('.bpm-form-editor').count(), 0)
  } finally {
    await context.close()
  }
})

test('an edited form is updated under its id; its detail shows the stored form', async () => {
  const original = await storedForm('调课申请表')
  const { context, page } = await openListPage(suite, '/bpm/manager/form', '/bpm/form/page')
  try {
    await rowAction(rowWith(page, '教职工请假单').first(), 'detail').click()
    const detail = page.locator('.console-dialog', { hasText: '表单详情' }).last()
    for (const title of ['请假类型', '请假原因', '部门负责人', '抄送人']) {
      await detail.locator('.el-form-item__label', { hasText: title }).first().waitFor({ timeout: PAGE_WAIT_MS })
    }
    await shoot(page, 'bpm-form-detail')
    await detail.locator('.console-dialog__close').click()
    await detail.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    await openDesigner(page, '调课申请表', 'edit', '课程名称')
    const dialog = await openSaveDialog(page)
    assert.equal(await dialog.locator('[data-field="name"] input').inputValue(), '调课申请表')
    await dialog.locator('[data-field="remark"] textarea').fill('由教务处统一安排')
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const updated = await nextRequest(suite.room, 'PUT', '/bpm/form/update', mark)
    assert.deepEqual([updated.body.id, updated.body.name, updated.body.remark], [original.id, '调课申请表', '由教务处统一安排'])
    assert.deepEqual(ruleSummary(updated.body.fields), ruleSummary(original.fields))
    await toast(page, '修改成功')
    await page.waitForURL(/\/bpm\/manager\/form(\?|$)/, { timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

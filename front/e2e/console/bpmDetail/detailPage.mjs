// Driving the process instance page against the exam room's process engine: starting sample
// processes as an account, finding an account's running task, opening the page and its operation
// popovers, and waiting for the page to load again after an operation.

import { consoleCall, PAGE_WAIT_MS, signInConsole, waitWithConsole } from '../support/consoleSession.mjs'
import { chooseOption, logMark, nextRequest, rowAction, tableRows, waitForList } from '../support/listPage.mjs'

export const APPROVAL_DETAIL = '/bpm/process-instance/get-approval-detail'

/** The nodes of the staff leave sample (a starter's choice, days over three to the dean, HR with a signature). */
export const LEAVE_NODES = {
  dept: 'Activity_leave_dept',
  head: 'Activity_leave_head',
  hr: 'Activity_leave_hr',
  back: 'Activity_leave_back',
}

const tokens = new Map()

/** An account's access token, signed in once per room. */
export async function tokenOf(room, account) {
  if (!tokens.has(room)) tokens.set(room, new Map())
  const known = tokens.get(room)
  if (!known.has(account.username)) known.set(account.username, (await signInConsole(room, account)).accessToken)
  return known.get(account.username)
}

/** The active definition of a process key. */
export async function definitionOf(room, account, key) {
  return consoleCall(room, 'GET', '/bpm/process-definition/get', { token: await tokenOf(room, account), query: { key } })
}

/** Starts the staff leave as `account`, naming the department head; resolves with the instance id. */
export async function startLeave(room, account, { days, reason, deptHead }) {
  const definition = await definitionOf(room, account, 'teacher_leave')
  return consoleCall(room, 'POST', '/bpm/process-instance/create', {
    token: await tokenOf(room, account),
    body: {
      processDefinitionId: definition.id,
      variables: { leaveType: 1, reason, days, deptLeader: deptHead },
      startUserSelectAssignees: { [LEAVE_NODES.dept]: [deptHead] },
    },
  })
}

/** The account's running task of the instance, from its to-do list (undefined when it has none). */
export async function todoTaskOf(room, account, instanceId) {
  const page = await consoleCall(room, 'GET', '/bpm/task/todo-page', {
    token: await tokenOf(room, account),
    query: { pageNo: 1, pageSize: 100 },
  })
  return page.list.find((task) => String(task.processInstanceId) === String(instanceId))
}

/** The page root. */
export function detailRoot(page) {
  return page.locator('.process-instance-detail')
}

/** Waits until the page has finished `count` loads (the first load is 1). */
export async function waitForLoads(page, lines, count) {
  await waitWithConsole(
    page.waitForFunction(
      (wanted) => Number(document.querySelector('.process-instance-detail')?.getAttribute('data-loads') ?? 0) >= wanted,
      count,
      { timeout: PAGE_WAIT_MS },
    ),
    lines,
  )
}

/** How many loads the page has finished so far. */
export async function loadsOf(page) {
  return Number(await detailRoot(page).getAttribute('data-loads'))
}

/** Opens the instance page in a tab of `open` (see consoleTabs) and waits for its first load. */
export async function openDetail(open, account, instanceId, taskId) {
  const query = new URLSearchParams({ id: String(instanceId), ...(taskId ? { taskId: String(taskId) } : {}) })
  const tab = await open(`/bpm/process-instance/detail?${query}`, { account })
  await waitForLoads(tab.page, tab.lines, 1)
  return tab
}

/** An item or button of the operation bar. */
export function operation(page, op) {
  return page.locator(`.process-instance-btn-container [data-op="${op}"]`)
}

/** The popover form of an operation. */
export function operationForm(page, op) {
  return page.locator(`[data-op-form="${op}"]`)
}

/** Opens an operation's popover and resolves with its form. */
export async function openOperation(page, op) {
  await operation(page, op).click()
  const form = operationForm(page, op)
  await form.waitFor({ state: 'visible', timeout: PAGE_WAIT_MS })
  return form
}

/** A form item of a popover by its label. */
export function formItem(form, label) {
  return form.locator('.el-form-item').filter({ has: form.page().locator('.el-form-item__label', { hasText: label }) })
}

/** Picks `label` in the select of the popover's form item `item`. */
export async function pick(page, form, item, label) {
  await chooseOption(page, formItem(form, item).locator('.el-select'), label)
}

/**
 * Presses the popover's confirm `button` and resolves with the request it sent to
 * `method` `path`; the page's next load has finished when it resolves, unless `reloads` is false.
 */
export async function confirmOperation(suite, { page, lines }, form, button, method, path, { reloads = true } = {}) {
  const loads = await loadsOf(page)
  const mark = logMark(suite.room)
  await form.locator('button', { hasText: button }).first().click()
  const sent = await nextRequest(suite.room, method, path, mark)
  if (reloads) {
    await nextRequest(suite.room, 'GET', APPROVAL_DETAIL, sent.seq)
    await waitForLoads(page, lines, loads + 1)
  }
  return sent
}

/** The texts of the operation bar's items and buttons, in order. */
export async function operationTexts(page) {
  return (await page.locator('.process-instance-btn-container [data-op]').allTextContents()).map((text) => text.replace(/\s+/g, ' ').trim())
}

/** The error of a popover's form item, once shown. */
export async function itemError(form, label) {
  const error = formItem(form, label).locator('.el-form-item__error')
  await error.waitFor({ timeout: PAGE_WAIT_MS })
  return (await error.textContent()).trim()
}

/** Draws a stroke across the signature pad. */
export async function drawSignature(page) {
  const pad = page.locator('.sign-dialog__pad')
  await pad.waitFor({ timeout: PAGE_WAIT_MS })
  const box = await pad.boundingBox()
  await page.mouse.move(box.x + 100, box.y + 200)
  await page.mouse.down()
  await page.mouse.move(box.x + 300, box.y + 120, { steps: 8 })
  await page.mouse.move(box.x + 500, box.y + 260, { steps: 8 })
  await page.mouse.up()
}

/** The list row with a cell that reads exactly `text`. */
export function rowWithCell(page, text) {
  return tableRows(page).filter({ has: page.locator('td .cell', { hasText: new RegExp(`^\\s*${text}\\s*$`) }) })
}

/**
 * Opens the account's to-do list (BpmTodoTask) and handles its task of the instance ("办理"):
 * resolves with the tab on the instance page, loaded, and the task.
 */
export async function openFromTodo(suite, open, account, instanceId) {
  const task = await todoTaskOf(suite.room, account, instanceId)
  if (!task) throw new Error(`${account.username} has no running task of instance ${instanceId}`)
  const mark = logMark(suite.room)
  const tab = await open('/bpm/task/todo', { account })
  await nextRequest(suite.room, 'GET', '/bpm/task/todo-page', mark)
  await waitForList(tab.page, tab.lines)
  await rowAction(rowWithCell(tab.page, String(task.id)), 'handle').click()
  await waitForLoads(tab.page, tab.lines, 1)
  return { ...tab, task }
}

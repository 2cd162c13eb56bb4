// Driving a console list page (CrudListPage) and reading what the exam server received.

import { openConsoleRoute, PAGE_WAIT_MS, waitWithConsole } from './consoleSession.mjs'

const API = '/admin-api'

/** Rejects after the page wait: a deadline against a test that would hang, not a timing check. */
function withDeadline(promise, what) {
  let timer
  const deadline = new Promise((_resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`gave up waiting for ${what}`)), PAGE_WAIT_MS)
  })
  return Promise.race([promise, deadline]).finally(() => clearTimeout(timer))
}

/** The server's request log as {seq, method, path (without /admin-api), query}. */
export function requests(room, { after = 0 } = {}) {
  return room.server.log
    .all()
    .filter((entry) => entry.seq > after && entry.path.startsWith(API))
    .map(describe)
}

function describe(entry) {
  return {
    seq: entry.seq,
    method: entry.method,
    path: entry.path.slice(API.length),
    query: new URLSearchParams(entry.rawQuery),
    body: bodyOf(entry),
  }
}

/** A JSON body parsed; any other body (a multipart upload) as its text; none as undefined. */
function bodyOf(entry) {
  if (entry.body.length === 0) return undefined
  const text = entry.body.toString('utf8')
  try {
    return JSON.parse(text)
  } catch {
    return text
  }
}

/** The newest position of the server's log (requests after it are new). */
export function logMark(room) {
  return room.server.log.all().at(-1)?.seq ?? 0
}

/**
 * Resolves with the first request after `after` to `method` `path` (below /admin-api), of those
 * that `where` (given the request as resolved) accepts when it is given.
 */
export async function nextRequest(room, method, path, after, where = () => true) {
  const entry = await withDeadline(
    room.server.log.waitFor(
      (logged) => logged.seq > after && logged.method === method && logged.path === `${API}${path}` && where(describe(logged)),
    ),
    `${method} ${path}`,
  )
  return describe(entry)
}

/** Requests after `after` to `method` `path`. */
export function requestsTo(room, method, path, after) {
  return requests(room, { after }).filter((request) => request.method === method && request.path === path)
}

/** Makes the next `times` calls of `method` `path` fail with an envelope `code` (and `msg`). */
export function failNext(room, method, path, { code = 500, msg, times = 1 } = {}) {
  return room.server.faults.add({ path: `${API}${path}`, method, times, action: { kind: 'envelope', code, ...(msg ? { msg } : {}) } })
}

export function list(page) {
  return page.locator('.crud-list')
}

export function tableRows(page) {
  return page.locator('.crud-list .el-table__body tr.el-table__row')
}

export function action(page, name) {
  return page.locator(`.crud-list [data-action="${name}"]`)
}

export function rowAction(row, name) {
  return row.locator(`[data-action="${name}"]`)
}

/** The table row whose cells contain `text`. */
export function rowWith(page, text) {
  return tableRows(page).filter({ hasText: text })
}

/**
 * The filter `field` of the list: a list-kit filter, or a field of the schema search form (the
 * schema list pages speak the list kit's other hooks).
 */
export function filterItem(page, field) {
  return page.locator(`.crud-list :is([data-filter="${field}"], .search-form [data-field="${field}"])`).first()
}

export function filterInput(page, field) {
  return filterItem(page, field).locator('input').first()
}

/**
 * Opens the console route `route` (options as `openConsoleRoute`) and waits for its first call of
 * `pagePath` and the list it loads; resolves with {context, page, lines, tokens}.
 */
export async function openListPage(suite, route, pagePath, options) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, route, options)
  await nextRequest(suite.room, 'GET', pagePath, mark)
  await waitForList(opened.page, opened.lines)
  return opened
}

/** Waits until the table shows its rows and the loading mask is gone. */
export async function waitForList(page, lines) {
  await waitWithConsole(page.locator('.crud-list .el-table').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
  await waitForLoaded(page, lines)
}

/** Waits until no loading mask of the table shows (a reload may leave two fading out at once). */
export function waitForLoaded(page, lines) {
  return waitWithConsole(
    page.waitForFunction(
      () =>
        [...document.querySelectorAll('.crud-list .el-table .el-loading-mask')].every(
          (mask) => mask.getClientRects().length === 0 || getComputedStyle(mask).display === 'none',
        ),
      undefined,
      { timeout: PAGE_WAIT_MS },
    ),
    lines,
  )
}

/**
 * Opens the Element Plus select `select` (a locator) and resolves with its own option list. A
 * list still fading out (this select's, just closed, or another's) is not taken for it: a click
 * while this select's list closes would only close it, so that fade ends first.
 */
export async function openOptions(page, select) {
  const input = select.locator('[aria-controls]').first()
  const list = page.locator(`[id="${await input.getAttribute('aria-controls')}"]`)
  if ((await input.getAttribute('aria-expanded')) !== 'true') {
    if ((await list.count()) > 0) await list.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await select.click()
  }
  await page.waitForFunction((element) => element.getAttribute('aria-expanded') === 'true', await input.elementHandle(), {
    timeout: PAGE_WAIT_MS,
  })
  await list.waitFor({ state: 'visible', timeout: PAGE_WAIT_MS })
  return list
}

/** Picks the option `label` (the first one containing it) in the select `select` (a locator). */
export async function chooseOption(page, select, label) {
  const list = await openOptions(page, select)
  await list.locator('.el-select-dropdown__item', { hasText: label }).first().click()
}

/** Picks `label` in the dictionary select of filter `field`. */
export function pickFilterOption(page, field, label) {
  return chooseOption(page, filterItem(page, field).locator('.el-select'), label)
}

/**
 * Chooses the first and the last day of the visible month in date-range filter `field`. A panel
 * still fading out (the previous filter's, just closed) is not taken for this one: that fade ends
 * before this editor opens its own.
 */
export async function pickDateRange(page, field) {
  const panels = page.locator('.el-date-range-picker:visible')
  await page.waitForFunction(
    () => [...document.querySelectorAll('.el-date-range-picker')].every((panel) => panel.getClientRects().length === 0),
    undefined,
    { timeout: PAGE_WAIT_MS },
  )
  await filterItem(page, field).locator('.el-date-editor').click()
  await panels.first().waitFor({ state: 'visible', timeout: PAGE_WAIT_MS })
  const days = panels.first().locator('.el-date-table td.available')
  await days.first().click()
  await days.last().click()
}

/** The newest toast containing `text`. */
export async function toast(page, text) {
  const found = page.locator('.el-message', { hasText: text }).first()
  await found.waitFor({ timeout: PAGE_WAIT_MS })
  return (await found.textContent()).trim()
}

/** The newest notification containing `text`. */
export async function notification(page, text) {
  const found = page.locator('.el-notification', { hasText: text }).first()
  await found.waitFor({ timeout: PAGE_WAIT_MS })
  return (await found.textContent()).trim()
}

/** The open confirm box: {title, text, press(label)}. */
export async function confirmBox(page) {
  const box = page.locator('.el-message-box').last()
  await box.waitFor({ timeout: PAGE_WAIT_MS })
  return {
    title: (await box.locator('.el-message-box__title').textContent()).trim(),
    text: (await box.locator('.el-message-box__message').textContent()).trim(),
    async press(label) {
      await box.locator('.el-message-box__btns button', { hasText: label }).click()
      await box.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    },
  }
}

/** The form dialog. */
export function formDialog(page) {
  return page.locator('.console-dialog').last()
}

export function formField(page, field) {
  return formDialog(page).locator(`[data-field="${field}"]`)
}

/** Types `text` into the text field `field` of the form dialog (replacing its content). */
export async function typeInto(page, field, text) {
  const input = formField(page, field).locator('input, textarea').first()
  await input.fill(text)
}

export function pager(page) {
  return page.locator('.crud-list .pagination')
}

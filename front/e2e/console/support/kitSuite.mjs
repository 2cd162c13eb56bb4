// The console's list and form families in a browser against the exam room: every list page a
// table of rows names (kitRows.mjs describes a row's fields) goes through the same behaviours.
// Each console area has a test file that calls `kitSuite` with its rows; one browser per file.

import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { before, describe, test } from 'node:test'

import { adminToken, consoleCall, consoleTabs, PAGE_WAIT_MS, useConsoleSuite } from './consoleSession.mjs'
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
  notification,
  pager,
  pickDateRange,
  pickFilterOption,
  requestsTo,
  rowAction,
  rowWith,
  tableRows,
  toast,
  typeInto,
  waitForList,
  waitForLoaded,
} from './listPage.mjs'


/** A one-pixel PNG picture for picture uploads. */
export const PICTURE = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
  'base64',
)

/**
 * Fills the form dialog's field `field` with a `form.fill` entry: a text is typed; {select: label}
 * and {radio: label} pick that option, {editor: text} types into the rich-text editor,
 * {text, sent} types a text whose value is sent converted (yuan typed, fen sent),
 * {date: "YYYY-MM-DD"} enters the day into the date picker, {entries: [...]} types each entry into
 * a select that takes typed entries, and {picture: name} uploads a small picture under that name.
 */
async function fillField(page, field, value) {
  if (typeof value === 'string') return typeInto(page, field, value)
  if ('text' in value) return typeInto(page, field, value.text)
  const item = formField(page, field)
  if ('select' in value) return chooseOption(page, item.locator('.el-select').first(), value.select)
  if ('radio' in value) return item.locator('.el-radio, .el-radio-button', { hasText: value.radio }).first().click()
  if ('editor' in value) {
    await item.locator('[contenteditable="true"]').first().click()
    return page.keyboard.type(value.editor)
  }
  if ('date' in value) {
    const input = item.locator('input').first()
    await input.fill(value.date)
    return input.press('Enter')
  }
  if ('entries' in value) return typeEntries(page, item.locator('.el-select').first(), value.entries)
  if ('picture' in value) {
    await item.locator('input[type="file"]').setInputFiles({ name: value.picture, mimeType: 'image/png', buffer: PICTURE })
    return item.locator('img').first().waitFor({ timeout: PAGE_WAIT_MS })
  }
  throw new Error(`form.fill of ${field}: unknown entry ${JSON.stringify(value)}`)
}

/**
 * Types each of `entries` into the select `select` (a locator) that takes typed entries and picks
 * the entry it offers; its option list shows only once something is typed.
 */
export async function typeEntries(page, select, entries) {
  const input = select.locator('input[aria-controls]').first()
  const list = page.locator(`[id="${await input.getAttribute('aria-controls')}"]`)
  for (const entry of entries) {
    await select.click()
    await input.fill(entry)
    await list.locator('.el-select-dropdown__item', { hasText: entry }).first().click()
    await select.locator('.el-tag', { hasText: entry }).waitFor({ timeout: PAGE_WAIT_MS })
  }
  await input.press('Escape')
}

/** Checks what the form sent for a `form.fill` entry: the text typed, the entry's `sent`, the editor's text. */
function assertSent(sent, value, field) {
  if (typeof value === 'string') return assert.equal(String(sent), value, field)
  if ('sent' in value) return assert.deepEqual(sent, value.sent, field)
  if ('editor' in value) return assert.ok(String(sent).includes(value.editor), `${field}: ${sent}`)
  assert.ok(sent !== undefined && sent !== null && sent !== '', `${field} is sent`)
}

/** The rows a run names in KIT_ROWS (comma-separated component names), or all of them. */
function selected(rows) {
  const names = process.env.KIT_ROWS?.split(',').filter(Boolean)
  return names ? rows.filter((row) => names.includes(row.name)) : rows
}

/**
 * Runs the kit's behaviours over `rows` in a suite of their own (one exam room, one browser).
 *
 * What a member's descriptor decides (its filters, delete, export, form, rights, switch and batch
 * delete) runs for every row. What the kit does alike for every member (a failed page call, the
 * pager, an export error, edit reading the server) runs for the kit's own rows (`kitChecks`) and
 * for rows marked `probe` — one per list variant — so that the suite stays affordable over the
 * console's two hundred pages.
 */
export function kitSuite(rows, { kitChecks = false } = {}) {
  const suite = useConsoleSuite()
  const openTab = consoleTabs(suite)

  let tagCount = 0
  /** A tag that no other record of this run carries. */
  function uniqueTag() {
    tagCount += 1
    return `${process.pid}${tagCount}`
  }

  /** Address of the row's `name` endpoint (page, …): the row's own when it names one. */
  function pathOf(row, name) {
    return row.paths?.[name] ?? `${row.prefix}/${name}`
  }

  /** Creates the row's sample record through the API; resolves with the record and its id. */
  async function createSample(row) {
    const record = row.sample(uniqueTag())
    const token = await adminToken(suite.room)
    if (row.createRecord) return row.createRecord(suite.room, token, record)
    const id = await consoleCall(suite.room, 'POST', `${row.prefix}/create`, { token, body: record })
    return { ...record, id }
  }

  /** Opens the row's page (as `account`, default the administrator) with its first page loaded. */
  async function openList(row, options = {}) {
    const mark = logMark(suite.room)
    const opened = await openTab(row.route, options)
    await nextRequest(suite.room, 'GET', pathOf(row, 'page'), mark)
    await waitForList(opened.page, opened.lines)
    return opened
  }

  /** Clicks a row's action: a link, or an entry of the row's " 更多" drop-down when the row says so. */
  async function clickRowAction(row, page, tableRow, name) {
    if (!row.rowMenu?.includes(name)) return rowAction(tableRow, name).click()
    await rowAction(tableRow, 'more').click()
    await page.locator(`.el-dropdown-menu:visible [data-action="${name}"]`).click()
  }

  /** Lists only `record` by the row's find filter. */
  async function showOnly(row, page, lines, record) {
    const { field, text } = row.findFilter(record)
    const mark = logMark(suite.room)
    await filterInput(page, field).fill(text)
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', pathOf(row, 'page'), mark)
    await waitForLoaded(page, lines)
    await rowWith(page, text).first().waitFor({ timeout: PAGE_WAIT_MS })
  }

  /**
   * Clicks search and waits for the page call it sends: a fence after which every request of the
   * actions before it has reached the server.
   */
  async function fence(row, page) {
    const mark = logMark(suite.room)
    await action(page, 'search').click()
    return nextRequest(suite.room, 'GET', pathOf(row, 'page'), mark)
  }

  for (const row of selected(rows)) {
    const kitLevel = kitChecks || row.probe === true
    describe(row.name, () => {
      // Enough records for three pages.
      if (kitLevel) {
        before(async () => {
          for (let made = 0; made < (row.seedCount ?? 0); made += 1) await createSample(row)
        })
      }

      if (kitLevel) test('a failed page call ends the loading state and a new search loads the rows', async () => {
        failNext(suite.room, 'GET', pathOf(row, 'page'), { code: 500 })
        const { close, page, lines } = await openTab(row.route)
        try {
          await toast(page, '服务器错误,请联系管理员!')
          await waitForLoaded(page, lines)
          assert.equal(await tableRows(page).count(), 0)
          await fence(row, page)
          await tableRows(page).first().waitFor({ timeout: PAGE_WAIT_MS })
        } finally {
          await close()
        }
      })

      if (kitLevel && row.paged !== false) test('searching on page 3 asks for page 1', async () => {
        const { close, page, lines } = await openList(row)
        try {
          let mark = logMark(suite.room)
          await pager(page).locator('.el-pager li', { hasText: /^3$/ }).click()
          const third = await nextRequest(suite.room, 'GET', pathOf(row, 'page'), mark)
          assert.equal(third.query.get('pageNo'), '3')
          await waitForLoaded(page, lines)
          mark = logMark(suite.room)
          await action(page, 'search').click()
          const searched = await nextRequest(suite.room, 'GET', pathOf(row, 'page'), mark)
          assert.equal(searched.query.get('pageNo'), '1')
          assert.equal(searched.query.get('pageSize'), String(row.pageSize))
        } finally {
          await close()
        }
      })

      test('reset clears every filter and reloads page 1', async () => {
        const { close, page, lines } = await openList(row)
        try {
          for (const [field, text] of Object.entries(row.textFilters)) await filterInput(page, field).fill(text)
          for (const [field, { label }] of Object.entries(row.dictFilters)) await pickFilterOption(page, field, label)
          for (const field of row.dateRangeFilters) await pickDateRange(page, field)
          const filtered = await fence(row, page)
          for (const [field, text] of Object.entries(row.textFilters)) assert.equal(filtered.query.get(field), text)
          for (const [field, { value }] of Object.entries(row.dictFilters)) assert.equal(filtered.query.get(field), value)
          for (const field of row.dateRangeFilters) {
            assert.match(filtered.query.get(`${field}[0]`), /^\d{4}-\d{2}-\d{2} 00:00:00$/)
            assert.match(filtered.query.get(`${field}[1]`), /^\d{4}-\d{2}-\d{2} 23:59:59$/)
          }
          await waitForLoaded(page, lines)

          const mark = logMark(suite.room)
          await action(page, 'reset').click()
          const reset = await nextRequest(suite.room, 'GET', pathOf(row, 'page'), mark)
          assert.equal(reset.query.get('pageNo'), '1')
          const fixed = row.fixedQuery ?? {}
          const sent = [...reset.query.keys()].filter(
            (key) => key !== 'pageNo' && key !== 'pageSize' && !(key in fixed) && reset.query.get(key) !== '',
          )
          assert.deepEqual(sent, [])
          for (const [key, value] of Object.entries(fixed)) assert.equal(reset.query.get(key), value)
          for (const field of Object.keys(row.textFilters)) assert.equal(await filterInput(page, field).inputValue(), '')
        } finally {
          await close()
        }
      })

      if (row.findFilter && row.deletable !== false) test('delete asks first; cancel sends nothing, confirm deletes by id and reloads', async () => {
        const record = await createSample(row)
        const { close, page, lines } = await openList(row)
        try {
          await showOnly(row, page, lines, record)
          const { text } = row.findFilter(record)
          const before = logMark(suite.room)
          await clickRowAction(row, page, rowWith(page, text), 'delete')
          const box = await confirmBox(page)
          assert.equal(box.title, '系统提示')
          assert.equal(box.text, row.deleteConfirm ? row.deleteConfirm(record) : '是否删除所选中数据？')
          await box.press('取消')
          await fence(row, page)
          const deletePath = row.paths?.delete ? row.paths.delete(record.id) : `${row.prefix}/delete`
          assert.deepEqual(requestsTo(suite.room, 'DELETE', deletePath, before), [])
          await waitForLoaded(page, lines)

          const mark = logMark(suite.room)
          await clickRowAction(row, page, rowWith(page, text), 'delete')
          await (await confirmBox(page)).press('确定')
          const deleted = await nextRequest(suite.room, 'DELETE', deletePath, mark)
          if (!row.paths?.delete) assert.equal(deleted.query.get('id'), String(record.id))
          await toast(page, '删除成功')
          await nextRequest(suite.room, 'GET', pathOf(row, 'page'), deleted.seq)
          await rowWith(page, text).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
        } finally {
          await close()
        }
      })

      if (row.exportPath) {
        test('export asks first, spins while it runs and saves the file by the list name', async () => {
          const { close, page } = await openList(row)
          try {
            let release
            const held = new Promise((resolve) => (release = resolve))
            await page.route(`**/admin-api${row.prefix}/${row.exportPath}?**`, async (route) => {
              await held
              await route.continue()
            })
            const button = action(page, 'export')
            await button.click()
            const box = await confirmBox(page)
            assert.equal(box.text, '是否确认导出数据项？')
            const downloading = page.waitForEvent('download', { timeout: PAGE_WAIT_MS })
            await box.press('确定')
            await page.locator(`.crud-list [data-action="export"].is-loading`).waitFor({ timeout: PAGE_WAIT_MS })
            release()
            const download = await downloading
            assert.equal(download.suggestedFilename(), row.exportFile)
            const bytes = await readFile(await download.path())
            assert.equal(bytes.subarray(0, 2).toString('latin1'), 'PK')
            await page.locator(`.crud-list [data-action="export"]:not(.is-loading)`).waitFor({ timeout: PAGE_WAIT_MS })
          } finally {
            await close()
          }
        })

        if (kitLevel) test('an export answered with an error shows its message and saves nothing', async () => {
          const { close, page } = await openList(row)
          try {
            const downloads = []
            page.on('download', (download) => downloads.push(download))
            failNext(suite.room, 'GET', `${row.prefix}/${row.exportPath}`, { code: 1002, msg: '导出的行数超过上限' })
            await action(page, 'export').click()
            await (await confirmBox(page)).press('确定')
            await notification(page, '导出的行数超过上限')
            await page.locator(`.crud-list [data-action="export"]:not(.is-loading)`).waitFor({ timeout: PAGE_WAIT_MS })
            await fence(row, page)
            assert.deepEqual(downloads, [])
          } finally {
            await close()
          }
        })
      }

      if (kitLevel && row.form) test('edit loads the record from the server, not from the table row', async () => {
        const record = await createSample(row)
        const { close, page, lines } = await openList(row)
        try {
          await showOnly(row, page, lines, record)
          const field = row.form.editField
          const changed = `${record[field]}改`
          await consoleCall(suite.room, 'PUT', `${row.prefix}/update`, {
            token: await adminToken(suite.room),
            body: { ...record, [field]: changed },
          })
          const mark = logMark(suite.room)
          await rowAction(rowWith(page, row.findFilter(record).text), 'edit').click()
          const got = await nextRequest(suite.room, 'GET', `${row.prefix}/get`, mark)
          assert.equal(got.query.get('id'), String(record.id))
          const input = formField(page, field).locator('input, textarea').first()
          await page.waitForFunction(
            ([element, value]) => element.value === value,
            [await input.elementHandle(), changed],
            { timeout: PAGE_WAIT_MS },
          )
        } finally {
          await close()
        }
      })

      if (row.form && !row.form.editOnly) test('the form checks its rules, saves, reports, closes and reloads; a refused save keeps it open', async () => {
        const { close, page, lines } = await openList(row)
        try {
          await action(page, 'create').click()
          const dialog = formDialog(page)
          await dialog.waitFor({ timeout: PAGE_WAIT_MS })
          assert.equal((await dialog.locator('.console-dialog__header').textContent()).trim(), '新增')

          let mark = logMark(suite.room)
          await dialog.locator('[data-action="submit"]').click()
          // A message named n times is shown under n fields.
          for (const text of new Set(row.form.requiredMessages)) {
            const times = row.form.requiredMessages.filter((message) => message === text).length
            await dialog.locator('.el-form-item__error', { hasText: text }).nth(times - 1).waitFor({ timeout: PAGE_WAIT_MS })
          }
          assert.deepEqual(requestsTo(suite.room, 'POST', `${row.prefix}/create`, mark), [])

          // A value the server refuses: its message shows and the dialog keeps the input.
          const tag = uniqueTag()
          const values = row.form.fill(tag)
          for (const [field, value] of Object.entries(values)) await fillField(page, field, value)
          const duplicate = row.form.duplicate
          if (duplicate) {
            await typeInto(page, duplicate.field, duplicate.text)
            mark = logMark(suite.room)
            await dialog.locator('[data-action="submit"]').click()
            await nextRequest(suite.room, 'POST', `${row.prefix}/create`, mark)
            await notification(page, duplicate.message)
            await dialog.locator('[data-action="submit"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })
            assert.equal(await dialog.isVisible(), true)
            await typeInto(page, duplicate.field, values[duplicate.field])
          }

          mark = logMark(suite.room)
          await dialog.locator('[data-action="submit"]').click()
          const created = await nextRequest(suite.room, 'POST', `${row.prefix}/create`, mark)
          for (const [field, value] of Object.entries(values)) assertSent(created.body[field], value, field)
          await toast(page, '新增成功')
          await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
          await nextRequest(suite.room, 'GET', pathOf(row, 'page'), created.seq)
          await waitForLoaded(page, lines)

          // Edit the new record.
          await showOnly(row, page, lines, values)
          await rowAction(rowWith(page, row.findFilter(values).text), 'edit').click()
          await formDialog(page).waitFor({ timeout: PAGE_WAIT_MS })
          assert.equal((await formDialog(page).locator('.console-dialog__header').textContent()).trim(), '编辑')
          const field = row.form.editField
          const input = formField(page, field).locator('input, textarea').first()
          await page.waitForFunction(
            ([element, value]) => element.value === value,
            [await input.elementHandle(), values[field]],
            { timeout: PAGE_WAIT_MS },
          )
          await input.fill(`${values[field]}改`)
          mark = logMark(suite.room)
          await formDialog(page).locator('[data-action="submit"]').click()
          const updated = await nextRequest(suite.room, 'PUT', `${row.prefix}/update`, mark)
          assert.equal(updated.body[field], `${values[field]}改`)
          await toast(page, '修改成功')
          await formDialog(page).waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
          await nextRequest(suite.room, 'GET', pathOf(row, 'page'), updated.seq)
        } finally {
          await close()
        }
      })

      if (kitLevel && row.paged !== false) test('the pager hides at no rows and a larger page size past the end returns to page 1', async () => {
        const { close, page, lines } = await openList(row)
        try {
          await pager(page).waitFor({ timeout: PAGE_WAIT_MS })
          let mark = logMark(suite.room)
          await pager(page).locator('.el-pager li', { hasText: /^3$/ }).click()
          await nextRequest(suite.room, 'GET', pathOf(row, 'page'), mark)
          await waitForLoaded(page, lines)

          mark = logMark(suite.room)
          await chooseOption(page, pager(page).locator('.el-pagination__sizes .el-select'), '20')
          const resized = await nextRequest(suite.room, 'GET', pathOf(row, 'page'), mark)
          assert.equal(resized.query.get('pageSize'), '20')
          assert.equal(resized.query.get('pageNo'), '1')
          await waitForLoaded(page, lines)
          await page.waitForFunction(() => {
            const current = document.querySelector('.crud-list .pagination .el-pager li.is-active')
            return current?.textContent.trim() === '1'
          }, undefined, { timeout: PAGE_WAIT_MS })
          assert.equal(requestsTo(suite.room, 'GET', pathOf(row, 'page'), mark).length, 1)

          if (row.noMatch) {
            await filterInput(page, row.noMatch.field).fill(row.noMatch.text)
            await fence(row, page)
            await waitForLoaded(page, lines)
            await pager(page).waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
            assert.equal(await tableRows(page).count(), 0)
          }
        } finally {
          await close()
        }
      })

      if (row.limitedAccount) test('a user without the rights sees no create, export, edit or delete buttons', async () => {
        const { close, page } = await openList(row, { account: row.limitedAccount })
        try {
          await tableRows(page).first().waitFor({ timeout: PAGE_WAIT_MS })
          assert.equal(await action(page, 'search').count(), 1)
          for (const name of ['create', 'export', 'edit', 'delete', 'delete-batch']) {
            assert.equal(await action(page, name).count(), 0, `${name} is shown`)
          }
        } finally {
          await close()
        }
      })

      if (row.statusSwitch) {
        test('the status switch calls the server only on a toggle, asks first and reverts on cancel', async () => {
          const record = await createSample(row)
          const before = logMark(suite.room)
          const { close, page, lines } = await openList(row)
          try {
            await showOnly(row, page, lines, record)
            await fence(row, page)
            assert.deepEqual(requestsTo(suite.room, 'PUT', `${row.prefix}/update-status`, before), [])
            await waitForLoaded(page, lines)
            const toggle = rowWith(page, row.findFilter(record).text).locator('.el-switch')
            const wasOn = await toggle.evaluate((element) => element.classList.contains('is-checked'))
            await toggle.click()
            await (await confirmBox(page)).press('取消')
            await fence(row, page)
            assert.deepEqual(requestsTo(suite.room, 'PUT', `${row.prefix}/update-status`, before), [])
            assert.equal(await toggle.evaluate((element) => element.classList.contains('is-checked')), wasOn)
            await waitForLoaded(page, lines)

            const mark = logMark(suite.room)
            await toggle.click()
            await (await confirmBox(page)).press('确定')
            const changed = await nextRequest(suite.room, 'PUT', `${row.prefix}/update-status`, mark)
            assert.equal(changed.body.id, record.id)
            if (row.statusSwitch.reload === false) {
              // The row takes the new status in place: the success toast, the switch moved, no page call.
              await toast(page, `${wasOn ? '停用' : '启用'}成功`)
              assert.equal(await toggle.evaluate((element) => element.classList.contains('is-checked')), !wasOn)
              assert.deepEqual(requestsTo(suite.room, 'GET', pathOf(row, 'page'), changed.seq), [])
            } else {
              await nextRequest(suite.room, 'GET', pathOf(row, 'page'), changed.seq)
            }
          } finally {
            await close()
          }
        })
      }

      if (row.batchDelete) {
        // `batchDelete: {path, disabledWhenEmpty}`: lists that delete by `<path>?ids=` and disable
        // the button while nothing is selected.
        const batch = row.batchDelete === true ? {} : row.batchDelete
        const batchPath = batch.path ?? `${row.prefix}/delete-list`
        test('batch delete sends nothing without a selection, then one call with the ids joined by commas', async () => {
          const first = await createSample(row)
          const second = await createSample(row)
          const { close, page, lines } = await openList(row)
          try {
            await showOnly(row, page, lines, row.samplesFilter)
            const before = logMark(suite.room)
            if (batch.disabledWhenEmpty) {
              assert.equal(await action(page, 'delete-batch').isDisabled(), true)
            } else {
              await action(page, 'delete-batch').click()
              await toast(page, '请选择需要删除的数据')
            }
            await fence(row, page)
            assert.deepEqual(requestsTo(suite.room, 'DELETE', batchPath, before), [])
            await waitForLoaded(page, lines)
            for (const record of [first, second]) {
              await rowWith(page, row.findFilter(record).text).locator('.el-checkbox').click()
            }
            const mark = logMark(suite.room)
            await action(page, 'delete-batch').click()
            await (await confirmBox(page)).press('确定')
            const deleted = await nextRequest(suite.room, 'DELETE', batchPath, mark)
            assert.deepEqual(deleted.query.get('ids').split(',').sort(), [String(first.id), String(second.id)].sort())
            await toast(page, '删除成功')
          } finally {
            await close()
          }
        })
      }
    })
  }
}

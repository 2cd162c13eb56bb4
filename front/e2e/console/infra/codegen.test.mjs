// The code generator against the exam room: importing a table, editing and saving its settings (a
// refused save leaves the page and the record as they were), previewing the files (each leaf opens
// its own tab, an unknown kind of file is plain text), synchronising and the archive.

import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import {
  chooseOption,
  confirmBox,
  failNext,
  logMark,
  nextRequest,
  notification,
  requestsTo,
  rowAction,
  rowWith,
  toast,
  waitForList,
  waitForLoaded,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

async function openCodegen() {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, '/infra/codegen')
  await nextRequest(suite.room, 'GET', '/infra/codegen/table/page', mark)
  await waitForList(opened.page, opened.lines)
  return opened
}

const activeTab = (page) => page.locator('.codegen-preview .el-tabs__item.is-active')
const treeNode = (page, label) => page.locator('[data-part="file-tree"] .el-tree-node__content', { hasText: label }).first()

test('import, edit and save (a refused save keeps everything), preview, sync and the archive', async () => {
  const { context, page, lines } = await openCodegen()
  try {
    await shoot(page, 'infra-codegen')
    // Import: nothing checked keeps the button disabled; a row click checks the row.
    let mark = logMark(suite.room)
    await page.locator('.crud-list [data-action="import"]').click()
    const dialog = page.locator('.console-dialog', { hasText: '导入表' })
    await nextRequest(suite.room, 'GET', '/infra/codegen/db/table/list', mark)
    const importButton = dialog.locator('[data-action="import"]')
    await dialog.locator('tr', { hasText: 'course_chapter' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await importButton.isDisabled(), true)
    await dialog.locator('tr', { hasText: 'course_chapter' }).click()
    mark = logMark(suite.room)
    await importButton.click()
    const imported = await nextRequest(suite.room, 'POST', '/infra/codegen/create-list', mark)
    assert.deepEqual(imported.body, { dataSourceConfigId: 0, tableNames: ['course_chapter'] })
    await toast(page, '导入成功')
    await nextRequest(suite.room, 'GET', '/infra/codegen/table/page', mark)
    await waitForLoaded(page, lines)
    const row = rowWith(page, 'course_chapter')
    await row.waitFor({ timeout: PAGE_WAIT_MS })

    // Edit: the columns first; the generate form reads the master tables once, not per keystroke.
    mark = logMark(suite.room)
    await rowAction(row, 'edit').click()
    const detail = await nextRequest(suite.room, 'GET', '/infra/codegen/detail', mark)
    const tableId = detail.query.get('tableId')
    await page.locator('[data-part="columns"] tr', { hasText: 'title' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'infra-codegen-edit')
    await page.locator('[data-part="columns"] tr', { hasText: 'title' }).locator('input[data-column="columnComment"]').fill('章节名称')
    await page.locator('#tab-generateInfo').click()
    const moduleInput = page.locator('[data-part="generate-info"] [data-field="moduleName"] input')
    await moduleInput.pressSequentially('x')
    await moduleInput.press('Backspace')
    assert.equal(requestsTo(suite.room, 'GET', '/infra/codegen/table/list', mark).length, 1)

    // The tree template asks for its two fields before anything is sent.
    const template = page.locator('[data-part="generate-info"] [data-field="templateType"] .el-select')
    await chooseOption(page, template, '树表')
    await page.locator('[data-field="treeParentColumnId"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-action="save"]').click()
    await page.locator('[data-field="treeParentColumnId"] .el-form-item__error', { hasText: '该项为必填项' }).waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, template, '单表')

    // A refused save: the page stays with its input, the record is unchanged.
    failNext(suite.room, 'PUT', '/infra/codegen/update', { code: 400, msg: '字段 title 的显示类型不正确' })
    mark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    await nextRequest(suite.room, 'PUT', '/infra/codegen/update', mark)
    await notification(page, '字段 title 的显示类型不正确')
    assert.match(page.url(), /\/codegen\/edit\?id=/)
    const token = await adminToken(suite.room)
    const unchanged = await consoleCall(suite.room, 'GET', '/infra/codegen/detail', { token, query: { tableId } })
    assert.equal(unchanged.columns.find((c) => c.columnName === 'title').columnComment, '章节标题')

    mark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    const saved = await nextRequest(suite.room, 'PUT', '/infra/codegen/update', mark)
    assert.equal(saved.body.columns.find((c) => c.columnName === 'title').columnComment, '章节名称')
    assert.equal(saved.body.table.templateType, 1)
    await toast(page, '修改成功')
    await waitWithConsole(page.waitForURL(/\/infra\/codegen$/, { timeout: PAGE_WAIT_MS }), lines)
    await waitForList(page, lines)

    // Preview: the first file is open; a leaf opens its own tab; an unknown kind is plain text.
    mark = logMark(suite.room)
    await rowAction(rowWith(page, 'course_chapter'), 'preview').click()
    await nextRequest(suite.room, 'GET', '/infra/codegen/preview', mark)
    await waitWithConsole(activeTab(page).filter({ hasText: 'ChapterController.java' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await treeNode(page, 'cn.kestrova.module.course').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'infra-codegen-preview')
    await treeNode(page, 'ChapterService.java').click()
    await activeTab(page).filter({ hasText: 'ChapterService.java' }).waitFor({ timeout: PAGE_WAIT_MS })
    await treeNode(page, 'chapter.data.yaml').click()
    await activeTab(page).filter({ hasText: 'chapter.data.yaml' }).waitFor({ timeout: PAGE_WAIT_MS })
    const yaml = page.locator('.codegen-preview .el-tab-pane:visible [data-part="code"]')
    assert.match(await yaml.textContent(), /label: <章节名称>/)
    assert.equal(await yaml.locator('span').count(), 0)
    await page.keyboard.press('Escape')
    await page.locator('.codegen-preview').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // Synchronise after a question, then the archive under the class name.
    await rowAction(rowWith(page, 'course_chapter'), 'sync').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '确认要强制同步course_chapter表结构吗?')
    mark = logMark(suite.room)
    await box.press('确定')
    await nextRequest(suite.room, 'PUT', '/infra/codegen/sync-from-db', mark)
    await toast(page, '同步成功')

    const downloading = page.waitForEvent('download', { timeout: PAGE_WAIT_MS })
    await rowAction(rowWith(page, 'course_chapter'), 'generate').click()
    const download = await downloading
    assert.equal(download.suggestedFilename(), 'codegen-Chapter.zip')
    const bytes = await readFile(await download.path())
    assert.equal(bytes.subarray(0, 2).toString('latin1'), 'PK')
  } finally {
    await context.close()
  }
})

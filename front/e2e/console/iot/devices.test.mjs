// Devices against the exam room: the import's result shown as plain text, adding devices to groups.

import assert from 'node:assert/strict'
import { writeFile } from 'node:fs/promises'
import { createRequire } from 'node:module'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  chooseOption,
  filterInput,
  logMark,
  nextRequest,
  rowWith,
  toast,
  waitForList,
  waitForLoaded,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()
// The exam room's spreadsheet library writes the sheets the import reads.
const ExcelJS = createRequire(new URL('../../../../examroom/package.json', import.meta.url))('exceljs')

async function openDevices() {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, '/iot/device/device?view=list')
  await nextRequest(suite.room, 'GET', '/iot/device/page', mark)
  await waitForList(opened.page, opened.lines)
  return opened
}

async function sheet(rows) {
  const book = new ExcelJS.Workbook()
  const page = book.addWorksheet('设备导入')
  page.addRow(['DeviceName', '备注名称', 'ProductKey', '设备序列号'])
  for (const row of rows) page.addRow(row)
  const path = join(tmpdir(), `iot-import-${process.pid}.xlsx`)
  await writeFile(path, Buffer.from(await book.xlsx.writeBuffer()))
  return path
}

test('the import sends the file with the flag and shows created, updated and failed names as text', async () => {
  const path = await sheet([
    ['import_ok_01', '导入设备', 'hT7kQ2mZ9xLp4sVb', 'SN-1'],
    ['ht7k_dev_01', '改个名字', 'hT7kQ2mZ9xLp4sVb', ''],
    ['<b>bold</b>', '', 'NoSuchKey', ''],
  ])
  const { context, page } = await openDevices()
  try {
    await action(page, 'import').click()
    const dialog = page.locator('.el-dialog', { hasText: '设备导入' })
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '请上传文件')
    await dialog.locator('input[type="file"]').setInputFiles(path)
    await dialog.locator('[data-import-update-support]').click()
    // A multipart body: read from the browser's side rather than the room's JSON log.
    const sending = page.waitForRequest((request) => request.url().includes('/admin-api/iot/device/import'))
    const reloaded = page.waitForResponse((response) => response.url().includes('/admin-api/iot/device/page'))
    await dialog.locator('[data-action="submit"]').click()
    const sent = await sending
    assert.equal(new URL(sent.url()).searchParams.get('updateSupport'), 'true')
    const headers = await sent.allHeaders()
    assert.match(headers.authorization ?? '', /^Bearer \S+/)
    assert.equal(headers['tenant-id'], '1')

    const box = page.locator('.el-message-box .device-import-result')
    await box.waitFor({ timeout: PAGE_WAIT_MS })
    const lines = await box.locator('div').allTextContents()
    assert.deepEqual(lines, [
      '上传成功数量：1;', '< import_ok_01 >', '更新成功数量：1;', '< ht7k_dev_01 >', '更新失败数量：1;',
      '< <b>bold</b>: 产品不存在（ProductKey NoSuchKey） >',
    ])
    assert.equal(await box.locator('b').count(), 0)
    await shoot(page, 'iot-device-import')
    await reloaded
  } finally {
    await context.close()
  }
})

test('add-to-group waits for a selection and sends the selected ids with the chosen groups', async () => {
  const { context, page, lines } = await openDevices()
  try {
    const button = action(page, 'add-to-group')
    assert.equal(await button.isDisabled(), true)
    await filterInput(page, 'deviceName').fill('hT7k'.toLowerCase())
    const searched = logMark(suite.room)
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', '/iot/device/page', searched)
    await waitForLoaded(page, lines)
    await rowWith(page, 'ht7k_dev_07').locator('.el-checkbox').click()
    await rowWith(page, 'ht7k_dev_13').locator('.el-checkbox').click()
    await button.click()
    const dialog = page.locator('.el-dialog', { hasText: '添加设备到分组' })
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('.el-form-item__error', { hasText: '设备分组不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, dialog.locator('.el-select'), '图书馆')
    // A multiple select stays open after a choice; a click beside it closes it.
    await dialog.locator('.el-dialog__header').click()
    await page.locator('.el-select-dropdown:visible').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'PUT', '/iot/device/update-group', mark)
    assert.deepEqual(sent.body, { ids: [7, 13], groupIds: [8] })
    await toast(page, '修改成功')
    await nextRequest(suite.room, 'GET', '/iot/device/page', sent.seq)
    await rowWith(page, 'ht7k_dev_07').locator('.el-tag', { hasText: '图书馆' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-devices')
  } finally {
    await context.close()
  }
})

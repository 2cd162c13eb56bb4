// The customer import against the exam room: no file asks for one, a second file is refused, the
// three fields go with the workbook, four names come back in one plain-text alert (a name holding
// markup shown as written), and a refused or failed upload says so.

import assert from 'node:assert/strict'
import { writeFile } from 'node:fs/promises'
import { createRequire } from 'node:module'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { action, chooseOption, failNext, logMark, nextRequest, notification, requestsTo, toast, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()

// The exam room's spreadsheet library writes the sheets the import reads.
const ExcelJS = createRequire(new URL('../../../../examroom/package.json', import.meta.url))('exceljs')

async function workbook(name, rows) {
  const book = new ExcelJS.Workbook()
  const sheet = book.addWorksheet('客户导入')
  sheet.addRow(['客户名称', '手机', '电话', '邮箱', '微信', 'QQ', '客户来源', '客户行业', '客户级别', '详细地址', '备注'])
  for (const row of rows) sheet.addRow(row)
  const path = join(tmpdir(), `crm-import-${process.pid}-${name}.xlsx`)
  await writeFile(path, Buffer.from(await book.xlsx.writeBuffer()))
  return path
}

async function openImport() {
  const opened = await openConsoleRoute(suite, '/crm/customer')
  await waitForList(opened.page, opened.lines)
  await action(opened.page, 'import').click()
  const dialog = opened.page.locator('.console-dialog').filter({ has: opened.page.locator('.console-dialog__header', { hasText: '客户导入' }) })
  await dialog.waitFor({ timeout: PAGE_WAIT_MS })
  return { ...opened, dialog }
}

test('an import shows created, updated and refused names in one plain-text alert', async () => {
  const path = await workbook('four', [
    ['临安区职业高级中学', '13900003333', '', '', '', '', '老客户介绍', '教育培训', 'B（普通客户）', '', ''],
    ['<b>桐庐县实训基地</b>', '13900004444', '', '', '', '', '', '', '', '', ''],
    ['西溪实验中学', '13812340006', '', '', '', '', '', '', '', '', ''],
    ['建德市技工学校', '', '', '', '', '', '路边广告', '', '', '', ''],
  ])
  const { context, page, dialog } = await openImport()
  try {
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '请上传文件')
    assert.deepEqual(requestsTo(suite.room, 'POST', '/crm/customer/import', mark), [])

    const input = dialog.locator('input[type="file"]')
    await input.setInputFiles(path)
    await dialog.locator('.el-upload-list__item').first().waitFor({ timeout: PAGE_WAIT_MS })
    await input.setInputFiles(await workbook('second', [['萧山区实训基地', '', '', '', '', '', '', '', '', '', '']]))
    await toast(page, '最多只能上传一个文件！')
    assert.equal(await dialog.locator('.el-upload-list__item').count(), 1)

    await dialog.locator('[data-import-update-support]').click()
    // New customers go to 陈老师 (the administrator owns as many as his limit allows).
    await chooseOption(page, dialog.locator('[data-field="ownerUserId"] .el-select'), '陈老师')
    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    // The multipart body as the room received it.
    const sent = String((await nextRequest(suite.room, 'POST', '/crm/customer/import', mark)).body)
    assert.match(sent, /name="updateSupport"\r\n\r\ntrue\r\n/)
    assert.match(sent, /name="ownerUserId"\r\n\r\n2\r\n/)
    assert.match(sent, /name="file"; filename="crm-import-\d+-four\.xlsx"/)

    const box = page.locator('.el-message-box')
    await box.waitFor({ timeout: PAGE_WAIT_MS })
    const text = (await box.locator('.el-message-box__message').textContent()).trim()
    assert.equal(
      text,
      '上传成功数量：2;< 临安区职业高级中学 >< <b>桐庐县实训基地</b> >更新成功数量：1;< 西溪实验中学 >更新失败数量：1;< 建德市技工学校: 客户来源【路边广告】不存在 >',
    )
    assert.equal(await box.locator('b').count(), 0)
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a failed upload says so and keeps the dialog open', async () => {
  const path = await workbook('failing', [['余杭区职业学校', '', '', '', '', '', '', '', '', '', '']])
  const { context, page, dialog } = await openImport()
  try {
    await dialog.locator('input[type="file"]').setInputFiles(path)
    failNext(suite.room, 'POST', '/crm/customer/import', { code: 1_002_015_000, msg: '导入服务暂不可用' })
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await nextRequest(suite.room, 'POST', '/crm/customer/import', mark)
    await notification(page, '导入服务暂不可用')
    assert.equal(await dialog.isVisible(), true)
    assert.equal(await page.locator('.el-message-box').count(), 0)

    // A request that never reaches the server.
    await page.route('**/admin-api/crm/customer/import', (route) => route.abort())
    await dialog.locator('[data-action="submit"]:not(.is-disabled)').click()
    await toast(page, '上传失败，请您重新上传！')
    assert.equal(await dialog.isVisible(), true)
  } finally {
    await context.close()
  }
})

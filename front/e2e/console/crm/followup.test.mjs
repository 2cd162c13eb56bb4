// CRM follow-ups against the exam room: the form asks for its three required texts, lists a
// contact added twice once, shows an opportunity's amount after the discount, and sends the
// listed ids; a clue's follow-ups have no link columns and its form no link sections.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { chooseOption, formDialog, logMark, nextRequest, requestsTo, toast } from '../support/listPage.mjs'

const suite = useConsoleSuite()

/** Opens a detail page on its "跟进记录" tab, the follow-ups loaded. */
async function openFollowUps(path) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, path)
  await nextRequest(suite.room, 'GET', '/crm/follow-up-record/page', mark)
  const write = opened.page.locator('[data-action="write-follow-up"]')
  await waitWithConsole(write.waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  return { ...opened, write }
}

/** Picks the rows named in the open picker dialog `title` and confirms. */
async function pick(page, title, names) {
  const picker = page.locator('.console-dialog').filter({ has: page.locator('.console-dialog__header', { hasText: title }) })
  const rows = picker.locator('.el-table__body tr.el-table__row')
  await rows.first().waitFor({ timeout: PAGE_WAIT_MS })
  for (const name of names) await rows.filter({ has: page.locator('.el-link', { hasText: new RegExp(`^${name}$`) }) }).locator('.el-checkbox').first().click()
  await picker.locator('[data-action="submit"]').click()
  await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
}

test('a customer\'s follow-up: required texts, a contact added twice listed once, the amount after discount, the ids sent', async () => {
  const { context, page, write } = await openFollowUps('/crm/customer/detail/6')
  try {
    await write.click()
    const dialog = formDialog(page)
    await dialog.locator('[data-field="contacts"]').waitFor({ timeout: PAGE_WAIT_MS })
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    for (const text of ['跟进类型不能为空', '下次联系时间不能为空', '跟进内容不能为空']) {
      await dialog.locator('.el-form-item__error', { hasText: text }).waitFor({ timeout: PAGE_WAIT_MS })
    }
    assert.deepEqual(requestsTo(suite.room, 'POST', '/crm/follow-up-record/create', mark), [])

    await chooseOption(page, dialog.locator('[data-field="type"] .el-select'), '上门拜访')
    const next = dialog.locator('[data-field="nextTime"] input')
    await next.fill('2030-06-01 09:30:00')
    await next.press('Enter')
    await dialog.locator('[data-field="content"] textarea').fill('与教务处确认了实训室验收时间')

    const contacts = dialog.locator('[data-field="contacts"] .el-table__body tr.el-table__row')
    await dialog.locator('[data-action="add-contact"]').click()
    await pick(page, '关联联系人', ['陈伟'])
    await contacts.first().waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="add-contact"]').click()
    await pick(page, '关联联系人', ['陈伟', '林小红'])
    await contacts.nth(1).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await contacts.count(), 2)
    assert.deepEqual(await contacts.locator('.el-link').allTextContents(), ['陈伟', '林小红'])

    await dialog.locator('[data-action="add-business"]').click()
    await pick(page, '关联商机', ['西溪中学信息技术实训室'])
    const business = dialog.locator('[data-field="businesses"] .el-table__body tr.el-table__row')
    await business.first().waitFor({ timeout: PAGE_WAIT_MS })
    // 6 × 4500 + 4 × 6800 = 54200, less 10 %: the amount after the discount.
    assert.match(await business.first().textContent(), /48780\.00/)

    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = (await nextRequest(suite.room, 'POST', '/crm/follow-up-record/create', mark)).body
    assert.deepEqual([sent.bizType, sent.bizId, sent.type, sent.content, sent.contactIds, sent.businessIds], [2, 6, 3, '与教务处确认了实训室验收时间', [5, 6], [4]])
    assert.deepEqual([sent.picUrls, sent.fileUrls], [[], []])
    await toast(page, '新增成功')
    const row = page.locator('.follow-up .el-table__body tr.el-table__row', { hasText: '与教务处确认了实训室验收时间' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await row.textContent(), /陈伟.*林小红.*西溪中学信息技术实训室/)
    // The customer's last follow-up follows.
    await nextRequest(suite.room, 'GET', '/crm/customer/get', mark)
  } finally {
    await context.close()
  }
})

test('a clue\'s follow-ups show no link columns and its form no link sections', async () => {
  const { context, page, write } = await openFollowUps('/crm/clue/detail/12')
  try {
    const headers = await page.locator('.follow-up .el-table__header th').allTextContents()
    assert.deepEqual(headers.map((text) => text.trim()), ['创建时间', '跟进人', '跟进类型', '跟进内容', '下次联系时间', '操作'])
    await write.click()
    const dialog = formDialog(page)
    await dialog.locator('[data-field="content"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await dialog.locator('[data-field="contacts"], [data-field="businesses"], [data-action="add-contact"]').count(), 0)
  } finally {
    await context.close()
  }
})

// CRM contacts against the exam room: on an opportunity's contact tab a contact created there has
// the customer fixed and is linked to the opportunity; linking sends the picked contacts and the
// rows checked in the list, unlinking a JSON body; a customer's tab offers no links; a contact is
// never offered as its own superior.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { formDialog, formField, logMark, nextRequest, openOptions, requestsTo, toast, typeInto } from '../support/listPage.mjs'

const suite = useConsoleSuite()

/** Opens a detail page on its tab `tab` once the team (and so the rights) has loaded. */
async function openTab(path, tab) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, path)
  await nextRequest(suite.room, 'GET', '/crm/permission/list', mark)
  const label = opened.page.locator('.el-tabs__item', { hasText: tab })
  await waitWithConsole(label.waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  await label.click()
  return opened
}

const tick = (row) => row.locator('.el-checkbox').first().click()

test('on an opportunity\'s tab: create a linked contact, link picked and checked contacts, unlink with a body', async () => {
  const { context, page } = await openTab('/crm/business/detail/4', '联系人')
  try {
    const list = page.locator('.contact-list')
    const rows = list.locator('.el-table__body tr.el-table__row')
    await rows.filter({ hasText: '林小红' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await rows.count(), 2)

    // A contact created here belongs to the opportunity's customer and is linked to it.
    await list.locator('[data-action="create-contact"]').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    const customer = formField(page, 'customerId').locator('.el-select')
    await page.waitForFunction((element) => element.textContent.includes('西溪实验中学'), await customer.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.ok((await customer.locator('.is-disabled').count()) > 0, 'the customer is fixed')
    await typeInto(page, 'name', '赵信息')
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/crm/contact/create', mark)
    assert.deepEqual([created.body.customerId, created.body.businessId], [6, 4])
    await toast(page, '新增成功')
    await rows.filter({ hasText: '赵信息' }).waitFor({ timeout: PAGE_WAIT_MS })

    // Unlinking needs a checked row.
    mark = logMark(suite.room)
    await list.locator('[data-action="unlink-contact"]').click()
    await toast(page, '未选择联系人')
    assert.deepEqual(requestsTo(suite.room, 'DELETE', '/crm/contact/delete-business-list2', mark), [])

    // Link: 黄志强 picked in the dialog, 林小红 checked in the list.
    await tick(rows.filter({ hasText: '林小红' }))
    await list.locator('[data-action="link-contact"]').click()
    const picker = page.locator('.console-dialog', { hasText: '关联联系人' })
    const choices = picker.locator('.el-table__body tr.el-table__row')
    await choices.filter({ hasText: '黄志强' }).waitFor({ timeout: PAGE_WAIT_MS })
    await picker.locator('[data-action="submit"]').click()
    await toast(page, '未选择联系人')
    await tick(choices.filter({ hasText: '黄志强' }))
    mark = logMark(suite.room)
    await picker.locator('[data-action="submit"]').click()
    const linked = await nextRequest(suite.room, 'POST', '/crm/contact/create-business-list2', mark)
    assert.deepEqual(linked.body, { businessId: 4, contactIds: [7, 6] })
    await toast(page, '关联联系人成功')
    await rows.filter({ hasText: '黄志强' }).waitFor({ timeout: PAGE_WAIT_MS })

    await tick(rows.filter({ hasText: '黄志强' }))
    mark = logMark(suite.room)
    await list.locator('[data-action="unlink-contact"]').click()
    const unlinked = await nextRequest(suite.room, 'DELETE', '/crm/contact/delete-business-list2', mark)
    assert.deepEqual(unlinked.body, { businessId: 4, contactIds: [7] })
    assert.equal(unlinked.query.toString(), '')
    await toast(page, '取关联系人成功')
    await rows.filter({ hasText: '黄志强' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a customer\'s contact tab has neither selection nor link buttons', async () => {
  const { context, page } = await openTab('/crm/customer/detail/6', '联系人')
  try {
    const list = page.locator('.contact-list')
    await list.locator('.el-table__body tr.el-table__row', { hasText: '教务处长' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await list.locator('[data-action="create-contact"]').count(), 1)
    assert.equal(await list.locator('[data-action="link-contact"], [data-action="unlink-contact"]').count(), 0)
    assert.equal(await list.locator('.el-checkbox').count(), 0)
  } finally {
    await context.close()
  }
})

test('editing a contact offers every other contact as its superior, never itself', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/contact/detail/6')
  try {
    await nextRequest(suite.room, 'GET', '/crm/permission/list', mark)
    const edit = page.locator('.crm-detail__head [data-action="edit"]')
    await waitWithConsole(edit.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const loading = logMark(suite.room)
    await edit.click()
    await nextRequest(suite.room, 'GET', '/crm/contact/simple-all-list', loading)
    const options = await openOptions(page, formField(page, 'parentId').locator('.el-select'))
    const names = await options.locator('.el-select-dropdown__item').allTextContents()
    assert.ok(names.includes('陈伟') && names.includes('黄志强'), names.join(','))
    assert.equal(names.includes('林小红'), false)
  } finally {
    await context.close()
  }
})

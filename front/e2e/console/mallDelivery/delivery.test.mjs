// Freight templates typed in yuan and kept in fen, and the store form's coordinates, which only
// the framed location picker (the room's stand-in page, served at the map service's address) sets.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { formField, logMark, nextRequest, openListPage, rowAction, rowWith, toast } from '../support/listPage.mjs'

const suite = useConsoleSuite()

const PICKER = 'https://apis.map.qq.com/tools/locpicker'
const OTHER_ORIGIN = 'https://maps.elsewhere.example/'

const editDialog = (page) => page.locator('.console-dialog:visible').first()
const cell = (dialog, table, row, input) => dialog.locator(`[data-table="${table}"] .el-table__body tr`).nth(row).locator(`[data-input="${input}"] input`)

async function typeNumber(input, value) {
  await input.fill(value)
  await input.press('Tab')
}

test('freight template: titles follow the charge mode; yuan typed are sent in whole fen; a read template saves its fen unchanged', async () => {
  const { context, page, lines } = await openListPage(suite, '/mall/trade/delivery/express-template', '/trade/delivery/express-template/page')
  try {
    await page.locator('.crud-list [data-action="create"]').click()
    const dialog = editDialog(page)
    await dialog.locator('[data-table="charges"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(await Promise.all(['startCount', 'startPrice', 'extraCount', 'extraPrice'].map((f) => cell(dialog, 'charges', 0, f).inputValue())), ['2', '5', '5', '10'])
    const headers = () => dialog.locator('[data-table="charges"] thead th').allTextContents()
    assert.deepEqual((await headers()).map((t) => t.trim()).slice(1, 5), ['首件', '运费(元)', '续件', '续费(元)'])
    await formField(page, 'chargeMode').locator('.el-radio', { hasText: '按重量' }).click()
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-table="charges"] thead')?.textContent.includes('首件重量(kg)'), undefined, { timeout: PAGE_WAIT_MS })
    assert.deepEqual((await headers()).map((t) => t.trim()).slice(1, 5), ['首件重量(kg)', '运费(元)', '续件重量(kg)', '续费(元)'])

    await dialog.locator('[data-action="add-free"]').click()
    await typeNumber(cell(dialog, 'frees', 0, 'freePrice'), '19.99')
    await typeNumber(cell(dialog, 'charges', 0, 'extraPrice'), '12.345')
    await formField(page, 'name').locator('input').fill('浏览器测试模板')
    // The new free row has no area yet: pick the whole country for it.
    await dialog.locator('[data-table="frees"] .el-select').first().click()
    await page.locator('.el-tree-select__popper:visible .el-tree-node__content', { hasText: '中国' }).first().click()
    await page.keyboard.press('Escape')
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/trade/delivery/express-template/create', mark)
    assert.equal(created.body.chargeMode, 2)
    assert.deepEqual(created.body.charges, [{ areaIds: [1], startCount: 2, startPrice: 500, extraCount: 5, extraPrice: 1235 }])
    assert.deepEqual(created.body.frees, [{ areaIds: [1], freeCount: 1, freePrice: 1999 }])
    await toast(page, '新增成功')

    // A read template: 8 yuan shown for 800 fen, and saved as 800 again.
    const row = rowWith(page, '教材包邮（全国）')
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    mark = logMark(suite.room)
    await rowAction(row, 'edit').click()
    await nextRequest(suite.room, 'GET', '/trade/delivery/express-template/get', mark)
    const edit = editDialog(page)
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-table="charges"] [data-input="startPrice"] input')?.value === '8', undefined, { timeout: PAGE_WAIT_MS })
    assert.equal(await cell(edit, 'frees', 0, 'freePrice').inputValue(), '59')
    mark = logMark(suite.room)
    await edit.locator('[data-action="submit"]').click()
    const updated = await nextRequest(suite.room, 'PUT', '/trade/delivery/express-template/update', mark)
    assert.deepEqual(updated.body.charges, [{ areaIds: [1], startCount: 1, startPrice: 800, extraCount: 1, extraPrice: 200 }])
    assert.deepEqual(updated.body.frees, [{ areaIds: [110000, 310000], freeCount: 2, freePrice: 5900 }])
  } finally {
    await context.close()
  }
  void lines
})

test('store form: coordinates come only from the framed picker page; another origin is ignored', async () => {
  const { context, page } = await openListPage(suite, '/mall/trade/delivery/pick-up-store', '/trade/delivery/pick-up-store/page')
  try {
    // The map service's address serves the room's stand-in picker; another origin sends a look-alike answer.
    await context.route(`${PICKER}**`, async (route) => {
      const asked = new URL(route.request().url())
      await route.fulfill({ response: await route.fetch({ url: `${suite.room.server.url}/map/locpicker${asked.search}` }) })
    })
    await context.route(`${OTHER_ORIGIN}**`, (route) => route.fulfill({
      contentType: 'text/html',
      body: `<script>parent.postMessage({ module: 'locationPicker', latlng: { lat: 1.5, lng: 2.5 }, from: 'other' }, '*')</script>`,
    }))

    const row = rowWith(page, '星河校区图书服务部')
    let mark = logMark(suite.room)
    await rowAction(row, 'edit').click()
    await nextRequest(suite.room, 'GET', '/trade/delivery/pick-up-store/get', mark)
    const form = editDialog(page)
    const latitude = form.locator('[data-field="latitude"] input')
    const longitude = form.locator('[data-field="longitude"] input')
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-field="latitude"] input')?.value === '39.98123', undefined, { timeout: PAGE_WAIT_MS })

    await form.locator('[data-action="map-picker"]').click()
    const picker = page.frameLocator('[data-map-picker]')
    await picker.locator('[data-point="1"]').waitFor({ timeout: PAGE_WAIT_MS })
    const address = new URL(await page.locator('[data-map-picker]').getAttribute('src'))
    assert.equal(`${address.origin}${address.pathname}`, PICKER)

    // Messages from the page itself and from a frame of another origin: seen by the window, ignored by the form.
    await page.evaluate((other) => {
      window.__seen = []
      window.addEventListener('message', (event) => window.__seen.push(event.data?.from ?? 'self'))
      window.postMessage({ module: 'locationPicker', latlng: { lat: 3.5, lng: 4.5 } }, '*')
      const frame = document.createElement('iframe')
      frame.src = other
      document.body.appendChild(frame)
    }, OTHER_ORIGIN)
    await page.waitForFunction(() => window.__seen.includes('self') && window.__seen.includes('other'), undefined, { timeout: PAGE_WAIT_MS })
    assert.deepEqual([await latitude.inputValue(), await longitude.inputValue()], ['39.98123', '116.34712'])
    assert.equal(await page.locator('[data-map-picker]').isVisible(), true)

    // The picker's own answer fills both and closes the map.
    await picker.locator('[data-point="1"]').click()
    await page.locator('[data-map-picker]').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.deepEqual([await latitude.inputValue(), await longitude.inputValue()], ['39.98211', '116.34855'])
    mark = logMark(suite.room)
    await form.locator('[data-action="submit"]').click()
    const saved = await nextRequest(suite.room, 'PUT', '/trade/delivery/pick-up-store/update', mark)
    assert.deepEqual([saved.body.latitude, saved.body.longitude], [39.98211, 116.34855])
    await toast(page, '修改成功')
  } finally {
    await context.close()
  }
})

test('store staff: the picker offers only role-5 users; the checked ones replace the table; an emptied table sends []', async () => {
  const { context, page } = await openListPage(suite, '/mall/trade/delivery/pick-up-store', '/trade/delivery/pick-up-store/page')
  try {
    const bind = page.locator('.console-dialog:visible', { has: page.locator('[data-bind-staff]') })
    let mark = logMark(suite.room)
    await rowAction(rowWith(page, '继续教育学院服务台'), 'bind-staff').click()
    await nextRequest(suite.room, 'GET', '/trade/delivery/pick-up-store/get', mark)
    await bind.locator('[data-bind-staff] input[disabled]').first().waitFor({ timeout: PAGE_WAIT_MS })
    await page.waitForFunction(() => document.querySelector('[data-bind-staff] input')?.value === '继续教育学院服务台', undefined, { timeout: PAGE_WAIT_MS })

    mark = logMark(suite.room)
    await bind.locator('[data-action="pick-staff"]').click()
    const asked = await nextRequest(suite.room, 'GET', '/system/user/page', mark)
    assert.equal(asked.query.get('roleId'), '5')
    const picker = page.locator('.console-dialog:visible', { has: page.locator('[data-staff-table]') })
    await picker.locator('[data-staff-table] .el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    await picker.locator('[data-check-all]').click()
    await picker.locator('[data-action="staff-confirm"]').click()
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    const bound = bind.locator('[data-staff-bound] .el-table__row')
    await bound.first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual((await bound.locator('td:first-child').allTextContents()).map((t) => Number(t.trim())), [4, 5, 8, 9, 12])

    mark = logMark(suite.room)
    await bind.locator('[data-action="bind-confirm"]').click()
    let sent = await nextRequest(suite.room, 'POST', '/trade/delivery/pick-up-store/bind', mark)
    assert.deepEqual(sent.body, { id: 4, verifyUserIds: [4, 5, 8, 9, 12] })
    await toast(page, '绑定成功')
    await bind.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // Open again, remove every bound user, and save: an empty list unbinds everyone.
    mark = logMark(suite.room)
    await rowAction(rowWith(page, '继续教育学院服务台'), 'bind-staff').click()
    await nextRequest(suite.room, 'GET', '/trade/delivery/pick-up-store/get', mark)
    await bound.first().waitFor({ timeout: PAGE_WAIT_MS })
    while ((await bound.count()) > 0) {
      const before = await bound.count()
      await bound.first().locator('button', { hasText: '删除' }).click()
      await page.waitForFunction((n) => document.querySelectorAll('[data-staff-bound] .el-table__row').length === n - 1, before, { timeout: PAGE_WAIT_MS })
    }
    mark = logMark(suite.room)
    await bind.locator('[data-action="bind-confirm"]').click()
    sent = await nextRequest(suite.room, 'POST', '/trade/delivery/pick-up-store/bind', mark)
    assert.deepEqual(sent.body, { id: 4, verifyUserIds: [] })
  } finally {
    await context.close()
  }
})

// Schools (tenants) against the exam room: the connection check sends the bound address as one
// path segment, the course table of the form only ever shows the school being edited, a new
// school's first account signs in to it, and a package's menu tree saves what it shows.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  chooseOption,
  formDialog,
  logMark,
  nextRequest,
  notification,
  rowAction,
  rowWith,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

import { listSteps } from './listSteps.mjs'

const suite = useConsoleSuite()
const PAGE = '/system/tenant/page'
const CHECK = '/exam/authorize/get-ip-status/'

let tagCount = 0
function uniqueTag() {
  tagCount += 1
  return `${process.pid}${tagCount}`
}

/** A school made through the API with the given bound address; resolves with its name and id. */
async function makeTenant(website) {
  const name = `检查学校${uniqueTag()}`
  const id = await consoleCall(suite.room, 'POST', '/system/tenant/create', {
    token: await adminToken(suite.room),
    body: {
      name, packageId: 1, contactName: '联系人', contactMobile: '', accountCount: 10, expireTime: Date.now() + 86_400_000,
      website, status: 0, username: `u${name}`, password: 'secret123',
    },
  })
  return { name, id }
}

const tenants = listSteps(suite, '/system/tenant', PAGE)

test('the connection check sends the address as one encoded segment and keeps the answer with its time', async () => {
  const cases = [
    { website: 'http://a/b?c#d', segment: 'http%3A%2F%2Fa%2Fb%3Fc%23d', answer: '无法连接', kind: 'error' },
    { website: '../x', segment: '..%2Fx', answer: '无法连接', kind: 'error' },
    { website: 'exam.njgc.edu.cn', segment: 'exam.njgc.edu.cn', answer: '弱', kind: 'warning' },
  ]
  for (const item of cases) item.tenant = await makeTenant(item.website)
  const { context, page, lines } = await tenants.open()
  try {
    for (const { website, segment, answer, kind, tenant } of cases) {
      await tenants.showOnly(page, lines, 'name', tenant.name)
      const mark = logMark(suite.room)
      const sent = page.waitForRequest((request) => request.url().includes(CHECK), { timeout: PAGE_WAIT_MS })
      await rowAction(rowWith(page, tenant.name), 'website-check').click()
      const url = new URL((await sent).url())
      assert.equal(url.pathname, `/admin-api${CHECK}${segment}`)
      assert.equal(url.search, '')
      assert.equal(url.hash, '')
      const received = await nextRequest(suite.room, 'GET', `${CHECK}${website}`, mark)
      assert.equal([...received.query.keys()].length, 0)
      await page.locator(`.el-notification .el-notification__icon.el-notification--${kind}`).first().waitFor({ timeout: PAGE_WAIT_MS })
      await notification(page, answer)
      const cell = rowWith(page, tenant.name).locator('td').nth(10)
      await page.waitForFunction(
        ([element, text]) => new RegExp(`^${text} \\d{2}:\\d{2}:\\d{2} (AM|PM)$`).test(element.textContent.trim()),
        [await cell.elementHandle(), answer],
        { timeout: PAGE_WAIT_MS },
      )
    }
    await shoot(page, 'system-tenant')
  } finally {
    await context.close()
  }
})

test('a late course reply of one school never fills the form of the next, and its save sends only its own rows', async () => {
  const token = await adminToken(suite.room)
  const first = await consoleCall(suite.room, 'GET', '/system/tenant/get-id-by-specialty', { token, query: { id: 1 } })
  const second = await consoleCall(suite.room, 'GET', '/system/tenant/get-id-by-specialty', { token, query: { id: 2 } })
  assert.notEqual(first.length, second.length)

  const { context, page, lines } = await tenants.open()
  try {
    let release
    const held = new Promise((resolve) => (release = resolve))
    await page.route('**/admin-api/system/tenant/get-id-by-specialty?id=1', async (route) => {
      await held
      await route.continue()
    })
    const dialog = formDialog(page)
    const rows = dialog.locator('[data-course-table] .el-table__body tr')

    await tenants.showOnly(page, lines, 'name', '星河职业学校')
    const asked = page.waitForRequest((request) => request.url().includes('get-id-by-specialty?id=1'), { timeout: PAGE_WAIT_MS })
    await rowAction(rowWith(page, '星河职业学校'), 'edit').click()
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await asked
    await dialog.locator('[data-action="cancel"]').click()
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    await tenants.showOnly(page, lines, 'name', 'Tollemar')
    let mark = logMark(suite.room)
    await rowAction(rowWith(page, 'Tollemar'), 'edit').click()
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    const loaded = await nextRequest(suite.room, 'GET', '/system/tenant/get-id-by-specialty', mark)
    assert.equal(loaded.query.get('id'), '2')
    await page.waitForFunction(
      ([table, count]) => table.querySelectorAll('.el-table__body tr').length === count,
      [await dialog.locator('[data-course-table]').elementHandle(), second.length],
      { timeout: PAGE_WAIT_MS },
    )

    // The first school's reply arrives now, after the second school's rows.
    const late = page.waitForResponse((response) => response.url().includes('get-id-by-specialty?id=1'), { timeout: PAGE_WAIT_MS })
    release()
    await late
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))))
    assert.equal(await rows.count(), second.length)
    await dialog.locator('[data-course-table] .el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const saved = await nextRequest(suite.room, 'PUT', '/system/tenant/update', mark)
    assert.equal(saved.body.id, 2)
    assert.deepEqual(
      saved.body.tenantSpecialtyPointsVOList.map((row) => row.id),
      second.map((row) => row.id),
    )
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a new school shows its first account, starts with no course rows and saves an empty course row', async () => {
  const { context, page, lines } = await tenants.open()
  try {
    const dialog = formDialog(page)
    await action(page, 'create').click()
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-field="username"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await dialog.locator('[data-field="password"] input').getAttribute('type'), 'password')
    assert.equal(await dialog.locator('[data-course-table] .el-table__body tr').count(), 0)
    await dialog.locator('[data-action="course-add"]').click()
    await dialog.locator('[data-course-table] .el-table__body tr').first().waitFor({ timeout: PAGE_WAIT_MS })

    const name = `新学校${uniqueTag()}`
    await dialog.locator('[data-field="name"] input').fill(name)
    await chooseOption(page, dialog.locator('[data-field="packageId"] .el-select'), '考试基础套餐')
    await dialog.locator('[data-field="contactName"] input').fill('张老师')
    const username = `admin${uniqueTag()}`
    await dialog.locator('[data-field="username"] input').fill(username)
    await dialog.locator('[data-field="password"] input').fill('first123')
    await dialog.locator('[data-field="accountCount"] input').fill('30')
    await dialog.locator('[data-field="expireTime"] input').fill('2030-07-01')
    await dialog.locator('[data-field="expireTime"] input').press('Enter')
    await dialog.locator('[data-field="website"] input').fill('ks.new.edu.cn')
    await shoot(page, 'system-tenant-form')

    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/system/tenant/create', mark)
    assert.equal(created.body.name, name)
    assert.equal(created.body.packageId, 1)
    assert.equal(typeof created.body.expireTime, 'number')
    assert.deepEqual(created.body.tenantSpecialtyPointsVOList, [{}])
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // Its first account signs in to the new school with the user name and password given.
    const tenantId = await consoleCall(suite.room, 'GET', '/system/tenant/get-id-by-name', { query: { name } })
    const signedIn = await consoleCall(suite.room, 'POST', '/system/auth/login', {
      tenantId, body: { tenantName: name, username, password: 'first123' },
    })
    const info = await consoleCall(suite.room, 'GET', '/system/auth/get-permission-info', { tenantId, token: signedIn.accessToken })
    assert.equal(info.user.nickname, '张老师')

    // Editing it hides the account fields and loads the saved (empty) course row.
    await tenants.showOnly(page, lines, 'name', name)
    await rowAction(rowWith(page, name), 'edit').click()
    await dialog.locator('[data-course-table] .el-table__body tr').first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await dialog.locator('[data-field="username"]').count(), 0)
    assert.equal(await dialog.locator('[data-field="password"]').count(), 0)
  } finally {
    await context.close()
  }
})

/** The check box of menu `id` in the open package dialog's tree. */
function menuBox(page, id) {
  return formDialog(page).locator(`[data-menu-tree] .el-tree-node[data-key="${id}"] > .el-tree-node__content .el-checkbox`)
}

/** Opens package `name` for editing and waits for its tree. */
async function editPackage(steps, page, lines, name) {
  await steps.showOnly(page, lines, 'name', name)
  const mark = logMark(suite.room)
  await rowAction(rowWith(page, name), 'edit').click()
  await nextRequest(suite.room, 'GET', '/system/tenant-package/get', mark)
  await formDialog(page).locator('[data-menu-tree] .el-tree-node[data-key="1"]').waitFor({ timeout: PAGE_WAIT_MS })
  await formDialog(page).locator('[data-switch="expand-all"]').click()
}

async function savePackage(page) {
  const mark = logMark(suite.room)
  await formDialog(page).locator('[data-action="submit"]').click()
  const saved = await nextRequest(suite.room, 'PUT', '/system/tenant-package/update', mark)
  await formDialog(page).waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  return saved.body.menuIds
}

test('a package\'s menu tree saves checked then half-checked menus, and reopens showing the same checks', async () => {
  const menus = suite.room.server.state.console.mustTable('/system/menu').all()
  const [first, second, third] = menus.filter((menu) => menu.parentId === 1201).map((menu) => menu.id)
  assert.ok(third, 'the role page has three buttons')
  const name = `树套餐${uniqueTag()}`
  await consoleCall(suite.room, 'POST', '/system/tenant-package/create', {
    token: await adminToken(suite.room), body: { name, status: 0, remark: '', menuIds: [] },
  })
  const packages = listSteps(suite, '/system/tenant-package', '/system/tenant-package/page')
  const { context, page, lines } = await packages.open()
  try {
    await editPackage(packages, page, lines, name)
    await menuBox(page, first).click()
    await menuBox(page, second).click()
    const saved = await savePackage(page)
    assert.deepEqual(saved.slice(0, 2).sort((a, b) => a - b), [first, second].sort((a, b) => a - b))
    assert.deepEqual(saved.slice(2).sort((a, b) => a - b), [1, 1201])

    await editPackage(packages, page, lines, name)
    const input = (id) => menuBox(page, id).locator('.el-checkbox__input')
    const state = async (id) => input(id).evaluate((box) => (box.classList.contains('is-checked') ? 'checked' : box.classList.contains('is-indeterminate') ? 'half' : 'none'))
    await page.waitForFunction((box) => box.classList.contains('is-checked'), await input(first).elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.deepEqual([await state(first), await state(second), await state(third), await state(1201)], ['checked', 'checked', 'none', 'half'])
    await shoot(page, 'system-tenant-package-form')
    assert.deepEqual((await savePackage(page)).sort((a, b) => a - b), [...saved].sort((a, b) => a - b))
  } finally {
    await context.close()
  }
})

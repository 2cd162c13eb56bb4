// Roles, menus, departments and dictionaries against the exam room: what the kit suite does not
// cover (tree dialogs that must save what they loaded, the menu cache, refused switches, parent
// pickers that cannot place a record below itself, the dictionary data link, the icon picker, and
// the menu page's own tree list with its form and delete).

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import {
  action,
  chooseOption,
  confirmBox,
  failNext,
  formDialog,
  formField,
  logMark,
  nextRequest,
  openOptions,
  requestsTo,
  rowWith,
  tableRows,
  toast,
  waitForList,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

let tagCount = 0
function uniqueTag() {
  tagCount += 1
  return `${process.pid}${tagCount}`
}

/** A new role through the API, with stored menus and data scope; resolves with its id and code. */
async function makeRole({ menuIds = [], dataScope = 1, deptIds = [] } = {}) {
  const token = await adminToken(suite.room)
  const tag = uniqueTag()
  const code = `e2e_role_${tag}`
  const id = await consoleCall(suite.room, 'POST', '/system/role/create', { token, body: { name: `测试角色${tag}`, code, sort: 99, status: 0, remark: '' } })
  await consoleCall(suite.room, 'POST', '/system/permission/assign-role-menu', { token, body: { roleId: id, menuIds } })
  await consoleCall(suite.room, 'POST', '/system/permission/assign-role-data-scope', { token, body: { roleId: id, dataScope, dataScopeDeptIds: deptIds } })
  return { id, code }
}

/** Opens a list page and waits for its first load. */
async function openList(route, listPath) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, route)
  await nextRequest(suite.room, 'GET', listPath, mark)
  return opened
}

/** Opens the roles list showing only the role with `code`. */
async function openRole(code) {
  const opened = await openList('/system/role', '/system/role/page')
  await waitForList(opened.page, opened.lines)
  const mark = logMark(suite.room)
  await opened.page.locator('.crud-list [data-filter="code"] input').fill(code)
  await action(opened.page, 'search').click()
  await nextRequest(suite.room, 'GET', '/system/role/page', mark)
  await rowWith(opened.page, code).waitFor({ timeout: PAGE_WAIT_MS })
  return opened
}

/** The checkbox of the tree node labelled `label` in the open dialog. */
function treeCheckbox(page, label) {
  return page.locator('.console-dialog .el-tree-node__content', { has: page.locator(`.el-tree-node__label:text-is("${label}")`) }).locator('.el-checkbox').first()
}

async function submitDialog(page, path) {
  const mark = logMark(suite.room)
  await page.locator('.console-dialog:visible [data-action="submit"]').click()
  return nextRequest(suite.room, 'POST', path, mark)
}

test('the menu dialog saves unchanged what is stored (children without their parent); checking one more child adds the half-checked parent', async () => {
  const { code } = await makeRole({ menuIds: [1221, 1222] })
  const { context, page, lines } = await openRole(code)
  try {
    let mark = logMark(suite.room)
    await rowWith(page, code).locator('[data-action="assign-menu"]').click()
    await nextRequest(suite.room, 'GET', '/system/permission/list-role-menus', mark)
    await page.locator('.console-dialog:visible .el-tree-node').first().waitFor({ timeout: PAGE_WAIT_MS })
    await waitWithConsole(page.locator('.console-dialog:visible .el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS }), lines)
    const unchanged = await submitDialog(page, '/system/permission/assign-role-menu')
    assert.deepEqual([...unchanged.body.menuIds].sort(), [1221, 1222])
    await toast(page, '修改成功')

    mark = logMark(suite.room)
    await rowWith(page, code).locator('[data-action="assign-menu"]').click()
    await nextRequest(suite.room, 'GET', '/system/permission/list-role-menus', mark)
    await waitWithConsole(page.locator('.console-dialog:visible .el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS }), lines)
    await page.locator('.console-dialog:visible [data-switch="expand-all"]').click()
    await treeCheckbox(page, '角色删除').click()
    const added = await submitDialog(page, '/system/permission/assign-role-menu')
    assert.deepEqual([...added.body.menuIds].sort(), [1, 1201, 1221, 1222, 1223].sort(), 'the page and its directory are sent half-checked')
  } finally {
    await context.close()
  }
})

test('the data-scope dialog saves a stored parent and one child unchanged; another scope sends no departments', async () => {
  const { code } = await makeRole({ dataScope: 2, deptIds: [102, 103] })
  const { context, page, lines } = await openRole(code)
  try {
    const mark = logMark(suite.room)
    await rowWith(page, code).locator('[data-action="data-permission"]').click()
    await nextRequest(suite.room, 'GET', '/system/dept/simple-list', mark)
    await page.locator('.console-dialog:visible .el-tree-node').first().waitFor({ timeout: PAGE_WAIT_MS })
    await waitWithConsole(page.locator('.console-dialog:visible .el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'system-role-data-permission')
    const unchanged = await submitDialog(page, '/system/permission/assign-role-data-scope')
    assert.deepEqual(unchanged.body, { roleId: unchanged.body.roleId, dataScope: 2, dataScopeDeptIds: [102, 103] })

    await rowWith(page, code).locator('[data-action="data-permission"]').click()
    await waitWithConsole(page.locator('.console-dialog:visible .el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS }), lines)
    await chooseOption(page, page.locator('.console-dialog:visible [data-field="dataScope"]'), '本部门及以下数据权限')
    const other = await submitDialog(page, '/system/permission/assign-role-data-scope')
    assert.deepEqual([other.body.dataScope, other.body.dataScopeDeptIds], [4, []])
  } finally {
    await context.close()
  }
})

/** Opens the menu page with its rows drawn. */
async function openMenus() {
  const opened = await openList('/system/menu', '/system/menu/list')
  await opened.page.locator('.menu-page .el-table-v2__row').first().waitFor({ timeout: PAGE_WAIT_MS })
  return opened
}

/** The row links of menu `id` (the fixed columns are drawn in tables of their own). */
function menuAction(page, id, name) {
  return page.locator(`.menu-page [data-menu-actions="${id}"]:visible [data-action="${name}"]`).first()
}

test('saving a menu removes both cached keys, also when the path rule refuses it', async () => {
  const { context, page, lines } = await openMenus()
  try {
    await waitWithConsole(page.waitForFunction(() => localStorage.getItem('user') && localStorage.getItem('roleRouters'), undefined, { timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'system-menu')
    let mark = logMark(suite.room)
    await menuAction(page, 1, 'edit').click()
    await nextRequest(suite.room, 'GET', '/system/menu/simple-list', mark)
    await formField(page, 'path').locator('input').fill('system')
    await formDialog(page).locator('[data-action="submit"]').click()
    await toast(page, '路径必须以 / 开头')
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/system/menu/update', mark), [])
    assert.deepEqual(await page.evaluate(() => [localStorage.getItem('user'), localStorage.getItem('roleRouters')]), [null, null])


    await page.evaluate(() => {
      localStorage.setItem('user', '{"v":"\\"x\\""}')
      localStorage.setItem('roleRouters', '{"v":"[]"}')
    })
    await formField(page, 'path').locator('input').fill('/system')
    mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    await nextRequest(suite.room, 'PUT', '/system/menu/update', mark)
    await toast(page, '修改成功')
    assert.deepEqual(await page.evaluate(() => [localStorage.getItem('user'), localStorage.getItem('roleRouters')]), [null, null])
  } finally {
    await context.close()
  }
})

test('a refused menu status switch goes back to what it was', async () => {
  const { context, page } = await openMenus()
  try {
    const toggle = page.locator('.menu-page [data-status-switch="1"]:visible').first()
    await toggle.waitFor({ timeout: PAGE_WAIT_MS })
    assert.ok(await toggle.evaluate((node) => node.classList.contains('is-checked')))
    failNext(suite.room, 'PUT', '/system/menu/update', { code: 500, msg: '菜单状态保存失败' })
    const mark = logMark(suite.room)
    await toggle.click()
    const sent = await nextRequest(suite.room, 'PUT', '/system/menu/update', mark)
    assert.equal(sent.body.status, 1)
    assert.equal(sent.body.children, undefined)
    await page.waitForFunction((node) => node.classList.contains('is-checked') && !node.classList.contains('is-loading'), await toggle.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'GET', '/system/menu/list', mark), [], 'the list is not reloaded')
  } finally {
    await context.close()
  }
})

test('the icon picker opens on the stored value\'s set, filters within it and a tab picks its first icon', async () => {
  const { context, page } = await openMenus()
  try {
    const token = await adminToken(suite.room)
    const menu = await consoleCall(suite.room, 'GET', '/system/menu/get', { token, query: { id: 1201 } })
    await consoleCall(suite.room, 'PUT', '/system/menu/update', { token, body: { ...menu, icon: 'fa:user' } })
    await page.locator('.menu-page [data-action="expand"]').click()
    const mark = logMark(suite.room)
    await menuAction(page, 1201, 'edit').click()
    await nextRequest(suite.room, 'GET', '/system/menu/simple-list', mark)
    const input = formField(page, 'icon').locator('input')
    await page.waitForFunction((element) => element.value === 'fa:user', await input.elementHandle(), { timeout: PAGE_WAIT_MS })
    await formField(page, 'icon').locator('[data-icon-select="toggle"]').click()
    const popper = page.locator('.icon-select__popper:visible')
    await popper.locator('.el-tabs__item.is-active', { hasText: 'Font Awesome 4' }).waitFor({ timeout: PAGE_WAIT_MS })
    await popper.locator('.el-tab-pane:visible [data-icon-name="500px"]').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'system-menu-icon-select')
    await popper.locator('input[data-icon-select="filter"]').fill('user-')
    await popper.locator('.el-tab-pane:visible [data-icon-name="user-circle"]').waitFor({ timeout: PAGE_WAIT_MS })
    const names = await popper.locator('.el-tab-pane:visible [data-icon-name]').evaluateAll((tiles) => tiles.map((tile) => tile.dataset.iconName))
    assert.ok(names.length > 0 && names.every((name) => name.includes('user-')), names.join(','))
    await popper.locator('.el-tabs__item', { hasText: 'Element Plus' }).click()
    await page.waitForFunction((element) => element.value === 'ep:add-location', await input.elementHandle(), { timeout: PAGE_WAIT_MS })
    await popper.locator('.el-tab-pane:visible [data-icon-name]').first().click()
    await popper.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('the dictionary type\'s 数据 link lists that type; another type searched there is the one a new entry takes', async () => {
  const { context, page, lines } = await openList('/system/dict', '/system/dict-type/page')
  try {
    await waitForList(page, lines)
    await shoot(page, 'system-dict-type')
    let mark = logMark(suite.room)
    await page.locator('.crud-list [data-filter="type"] input').fill('common_status')
    const commonStatus = tableRows(page).filter({ has: page.locator('td', { hasText: /^common_status$/ }) })
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', '/system/dict-type/page', mark)
    mark = logMark(suite.room)
    await commonStatus.locator('[data-action="dict-data"]').click()
    const first = await nextRequest(suite.room, 'GET', '/system/dict-data/page', mark)
    assert.equal(first.query.get('dictType'), 'common_status')
    assert.match(page.url(), /\/dict\/type\/data\/common_status/)
    await waitForList(page, lines)
    await shoot(page, 'system-dict-data')

    await chooseOption(page, page.locator('.crud-list [data-filter="dictType"] .el-select'), '用户性别')
    mark = logMark(suite.room)
    await action(page, 'search').click()
    const searched = await nextRequest(suite.room, 'GET', '/system/dict-data/page', mark)
    assert.equal(searched.query.get('dictType'), 'system_user_sex')
    await action(page, 'create').click()
    const typeInput = formField(page, 'dictType').locator('input')
    await page.waitForFunction((element) => element.value === 'system_user_sex', await typeInput.elementHandle(), { timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('departments show the leader\'s nickname, an unknown leader as an empty cell', async () => {
  const token = await adminToken(suite.room)
  const dept = await consoleCall(suite.room, 'GET', '/system/dept/get', { token, query: { id: 104 } })
  await consoleCall(suite.room, 'PUT', '/system/dept/update', { token, body: { ...dept, leaderUserId: 987654 } })
  const { context, page, lines } = await openList('/system/dept', '/system/dept/list')
  try {
    await waitForList(page, lines)
    await nextRequest(suite.room, 'GET', '/system/user/simple-list', 0)
    const leaderCell = (name) => rowWith(page, name).first().locator('td').nth(1)
    await page.waitForFunction((cell) => cell.textContent.trim() === '系统管理员', await leaderCell('星河职业学校').elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.equal((await leaderCell('网络技术教研室').textContent()).trim(), '')
    await shoot(page, 'system-dept')
  } finally {
    await context.close()
  }
})

test('the menu page adds a button below a page, finds it by name and deletes it after a question', async () => {
  const { context, page, lines } = await openMenus()
  try {
    let mark = logMark(suite.room)
    await menuAction(page, 1, 'create-child').click()
    await nextRequest(suite.room, 'GET', '/system/menu/simple-list', mark)
    const name = `导出角色${uniqueTag()}`
    await formField(page, 'type').locator('.el-radio-button', { hasText: '按钮' }).click()
    await formField(page, 'path').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await formField(page, 'name').locator('input').fill(name)
    await formField(page, 'permission').locator('input').fill('system:role:export-e2e')
    await formField(page, 'sort').locator('input').fill('9')
    mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/system/menu/create', mark)
    assert.deepEqual([created.body.parentId, created.body.type, created.body.name, created.body.permission], [1, 3, name, 'system:role:export-e2e'])
    await formDialog(page).waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await nextRequest(suite.room, 'GET', '/system/menu/list', created.seq)
    const id = suite.room.server.state.console.mustTable('/system/menu').find((row) => row.name === name).id

    await page.locator('.menu-page [data-filter="name"] input').fill(name)
    mark = logMark(suite.room)
    await page.locator('.menu-page [data-action="search"]').click()
    const searched = await nextRequest(suite.room, 'GET', '/system/menu/list', mark)
    assert.equal(searched.query.get('name'), name)
    await menuAction(page, id, 'delete').waitFor({ timeout: PAGE_WAIT_MS })
    await waitWithConsole(page.locator('.menu-page .el-table-v2__row', { hasText: name }).first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
    mark = logMark(suite.room)
    await menuAction(page, id, 'delete').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '是否删除所选中数据？')
    await box.press('确定')
    const deleted = await nextRequest(suite.room, 'DELETE', '/system/menu/delete', mark)
    assert.equal(deleted.query.get('id'), String(id))
    await nextRequest(suite.room, 'GET', '/system/menu/list', deleted.seq)
    await menuAction(page, id, 'delete').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('the parent picker of a menu offers neither the menu itself nor its descendants', async () => {
  const { context, page } = await openMenus()
  try {
    const mark = logMark(suite.room)
    await menuAction(page, 1, 'edit').click()
    await nextRequest(suite.room, 'GET', '/system/menu/simple-list', mark)
    const list = await openOptions(page, formField(page, 'parentId').locator('.el-select'))
    const option = (id) => list.locator(`.el-tree-node[data-key="${id}"] > .el-tree-node__content`)
    await option(1).waitFor({ timeout: PAGE_WAIT_MS })
    await option(1).locator('.el-tree-node__expand-icon').click()
    await option(1201).waitFor({ timeout: PAGE_WAIT_MS })
    const disabled = (id) => option(id).locator('.el-select-dropdown__item').evaluate((item) => item.classList.contains('is-disabled'))
    assert.deepEqual([await disabled(1), await disabled(1201), await disabled(0)], [true, true, false])
  } finally {
    await context.close()
  }
})

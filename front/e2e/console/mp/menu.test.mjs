// The custom menu against the exam room: adding up to the limits, the fields of a menu with and
// without sub menus, dragging with and without a selection, the local delete, save and clear.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, notification } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** The page's parts: top cells, sub cells, plus cells, the editor and its name input. */
function menuPage(page) {
  return {
    top: (index) => page.locator(`[data-top-menu="${index}"] > .menu-previewer__top`),
    sub: (top, index) => page.locator(`[data-sub-menu="${top}-${index}"]`),
    addTop: page.locator('[data-action="add-top-menu"]'),
    addSub: page.locator('[data-action="add-sub-menu"]'),
    editor: page.locator('.menu-editor'),
    name: page.locator('.menu-editor [data-field="name"] input'),
    menuKey: page.locator('.menu-editor [data-field="menuKey"]'),
    none: page.locator('.mp-menu__none', { hasText: '请选择菜单配置' }),
  }
}

/** Confirms the open box, checking its text. */
async function confirm(page, text) {
  const box = await confirmBox(page)
  assert.equal(box.text, text)
  await box.press('确定')
}

/** The names of the top menus in the preview, in order. */
function topNames(page) {
  return page.locator('[data-top-menu] > .menu-previewer__top').allTextContents().then((names) => names.map((n) => n.trim()))
}

test('menus are added up to the limits, edited by kind, dragged, deleted locally, saved and cleared', async () => {
  const { context, page } = await openConsoleRoute(suite, '/mp/menu')
  try {
    const m = menuPage(page)
    await m.top(1).filter({ hasText: '官网' }).waitFor({ timeout: PAGE_WAIT_MS })
    await m.none.waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(await topNames(page), ['教学', '官网'])

    // Dragging with nothing selected reorders and selects nothing.
    await m.top(0).dragTo(m.top(1))
    await page.waitForFunction(() => document.querySelector('[data-top-menu="0"]')?.textContent?.includes('官网'), undefined, { timeout: PAGE_WAIT_MS })
    assert.deepEqual(await topNames(page), ['官网', '教学'])
    assert.equal(await m.none.count(), 1)
    assert.equal(await page.locator('.menu-previewer .is-active').count(), 0)

    // A new top menu is selected with its editor; with three, the top plus cell is gone.
    await m.addTop.click()
    await m.name.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await m.name.inputValue(), '菜单名称')
    assert.equal(await m.name.getAttribute('maxlength'), '4')
    assert.match(await m.top(2).getAttribute('class'), /is-active/)
    await m.addTop.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    // A top menu with sub menus shows only its name; five sub menus hide the sub plus cell.
    await m.top(1).click()
    await m.name.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await m.name.inputValue(), '教学')
    assert.equal(await m.menuKey.count(), 0)
    for (let added = 2; added < 5; added++) {
      await m.addSub.click()
      await m.sub(1, added).waitFor({ timeout: PAGE_WAIT_MS })
    }
    assert.equal(await m.name.inputValue(), '子菜单名称')
    assert.equal(await m.name.getAttribute('maxlength'), '7')
    await m.addSub.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    // The new top menu gets one sub menu; removing it brings back the key and the kind.
    await m.top(2).click()
    await m.addSub.click()
    await m.sub(2, 0).waitFor({ timeout: PAGE_WAIT_MS })
    await m.top(2).click()
    await m.editor.locator('[data-field="name"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await m.menuKey.count(), 0)
    await m.sub(2, 0).click()
    await m.editor.locator('[data-action="delete-menu"]').click()
    await confirm(page, '确定要删除吗?')
    await notification(page, '删除成功')
    await m.none.waitFor({ timeout: PAGE_WAIT_MS })
    await m.top(2).click()
    await m.menuKey.waitFor({ timeout: PAGE_WAIT_MS })
    await m.editor.locator('[data-field="type"]').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mp-menu')

    // The selected first top menu dragged to the third place stays selected there.
    await m.top(0).click()
    await m.name.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await m.name.inputValue(), '官网')
    await m.top(0).dragTo(m.top(2))
    await page.waitForFunction(() => document.querySelector('[data-top-menu="2"]')?.textContent?.includes('官网'), undefined, { timeout: PAGE_WAIT_MS })
    await page.locator('[data-top-menu="2"] > .menu-previewer__top.is-active').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await m.name.inputValue(), '官网')
    assert.deepEqual(await topNames(page), ['教学', '菜单名称', '官网'])

    let mark = logMark(suite.room)
    await page.locator('[data-action="save-menu"]').click()
    await confirm(page, '确定要保存吗?')
    const saved = await nextRequest(suite.room, 'POST', '/mp/menu/save', mark)
    await notification(page, '发布成功')
    assert.equal(saved.body.accountId, 1)
    assert.deepEqual(saved.body.menus.map((menu) => menu.name), ['教学', '菜单名称', '官网'])
    assert.deepEqual(saved.body.menus[0].children.map((menu) => menu.name), ['本周课表', '考试安排', '子菜单名称', '子菜单名称', '子菜单名称'])
    assert.equal(saved.body.menus[0].children[0].replyContent, '本周课表请见教务系统。')
    assert.equal('children' in saved.body.menus[1], false)
    assert.equal('reply' in saved.body.menus[1], false)
    assert.equal(saved.body.menus[1].replyMessageType, 'text')

    mark = logMark(suite.room)
    await page.locator('[data-action="clear-menu"]').click()
    await confirm(page, '确定要删除吗?')
    await nextRequest(suite.room, 'DELETE', '/mp/menu/delete', mark)
    await notification(page, '清空成功')
    await m.top(0).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await m.none.waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

// The user and department pickers on a test page of their own (pickerBench/), against the exam
// room's users and departments.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PAGE_WAIT_MS, waitWithConsole } from '../support/consoleSession.mjs'
import { toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'
import { openBench, useWidgetBench } from '../support/widgetBench.mjs'

const suite = useWidgetBench({
  path: '/e2e/console/bpmLibrary/pickerBench/index.html',
})

/** Opens the page and the picker `which` ("users" or "depts"); resolves with the page and the picker's dialog. */
async function openPicker(which, query = {}) {
  const opened = await openBench(suite, 'pickers', { query })
  const title = which === 'users' ? '人员选择' : '部门选择'
  await waitWithConsole(opened.page.locator(`[data-action="open-${which}"]`).waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  await opened.page.locator(`[data-action="open-${which}"]`).click()
  const dialog = opened.page.locator('.console-dialog', { hasText: title }).last()
  await dialog.locator('.el-tree-node').first().waitFor({ timeout: PAGE_WAIT_MS })
  return { ...opened, dialog }
}

async function result(page) {
  const box = page.locator('[data-result]')
  await page.waitForFunction((element) => element.textContent.trim() !== '', await box.elementHandle(), { timeout: PAGE_WAIT_MS })
  return JSON.parse(await box.textContent())
}

function treeNode(dialog, name) {
  return dialog.locator('.el-tree-node__content', { hasText: name }).first()
}

async function panelNames(panel) {
  return (await panel.locator('.el-transfer-panel__item').allTextContents()).map((text) => text.trim())
}

test('the user picker offers a department with its descendants, keeps chosen users and hands them over in list order', async () => {
  const { context, page, dialog } = await openPicker('users')
  try {
    const [unchosen, chosen] = [dialog.locator('.el-transfer-panel').first(), dialog.locator('.el-transfer-panel').last()]
    const submit = dialog.locator('[data-action="submit"]')
    assert.equal(await submit.isDisabled(), true)

    async function choose(dept, nickname) {
      await treeNode(dialog, dept).click()
      await unchosen.locator('.el-transfer-panel__item', { hasText: nickname }).click()
      await dialog.locator('.el-transfer__buttons button').last().click()
      await chosen.locator('.el-transfer-panel__item', { hasText: nickname }).waitFor({ timeout: PAGE_WAIT_MS })
    }

    await treeNode(dialog, '网络技术教研室').click()
    await page.waitForFunction((panel) => panel.querySelectorAll('.el-transfer-panel__item').length === 5, await unchosen.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.deepEqual(await panelNames(unchosen), ['李伟', '陈露', '杨帆', '徐强', '郭平'])
    await treeNode(dialog, '信息工程系').click()
    await unchosen.locator('.el-transfer-panel__item', { hasText: '赵磊' }).waitFor({ timeout: PAGE_WAIT_MS })
    const it = await panelNames(unchosen)
    assert.ok(['王芳', '李伟', '赵磊'].every((name) => it.includes(name)) && !it.includes('赵敏'), it.join(','))

    await choose('教务处', '赵敏')
    await choose('网络技术教研室', '李伟')
    await treeNode(dialog, '教务处').click()
    await unchosen.locator('.el-transfer-panel__item', { hasText: '黄丽' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(await panelNames(chosen), ['李伟', '赵敏'])
    await shoot(page, 'bpm-user-select-form')

    await submit.click()
    await toast(page, '修改成功')
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.deepEqual(await result(page), { activityId: 'Activity_approve', ids: [4, 5] })
  } finally {
    await context.close()
  }
})

async function checkedNames(dialog) {
  return (await dialog.locator('.el-tree-node.is-checked > .el-tree-node__content').allTextContents()).map((text) => text.trim())
}

test('the department picker holding one department keeps only the last one checked', async () => {
  const { context, page, dialog } = await openPicker('depts', { multiple: 'false' })
  try {
    assert.equal(await dialog.locator('[data-action="submit"]').isDisabled(), true)
    await treeNode(dialog, '学生处').click()
    await treeNode(dialog, '教务处').click()
    await page.waitForFunction((element) => element.querySelectorAll('.el-tree-node.is-checked').length === 1, await dialog.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.deepEqual(await checkedNames(dialog), ['教务处'])
    await shoot(page, 'bpm-dept-select-form')
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '修改成功')
    assert.deepEqual(await result(page), { ids: [101] })
  } finally {
    await context.close()
  }
})

test('the department picker opens with its departments checked; a parent checks its children unless strictly', async () => {
  for (const [strict, expected] of [['false', [10, 101, 102, 103, 104]], ['true', [101, 102]]]) {
    const { context, page, dialog } = await openPicker('depts', { depts: '101', strict })
    try {
      await dialog.locator('.el-tree-node.is-checked', { hasText: '教务处' }).waitFor({ timeout: PAGE_WAIT_MS })
      await treeNode(dialog, '信息工程系').click()
      await dialog.locator('.el-tree-node.is-checked > .el-tree-node__content', { hasText: '信息工程系' }).waitFor({ timeout: PAGE_WAIT_MS })
      await dialog.locator('[data-action="submit"]').click()
      assert.deepEqual((await result(page)).ids.sort((a, b) => a - b), expected, `strict ${strict}`)
    } finally {
      await context.close()
    }
  }
})

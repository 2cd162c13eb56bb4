// The simple process designer and viewer on a test-only page against the exam room: the stored
// sample opened with every drawer saved keeps every value; the canvas, drawer and viewer edge
// cases; "导入" accepts only node trees and keeps big ids exact.

import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { test } from 'node:test'

import { animationsSettled } from '../../support/browser.mjs'
import { PAGE_WAIT_MS, waitWithConsole } from '../support/consoleSession.mjs'
import { openOptions, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'
import { openBench, useWidgetBench } from '../support/widgetBench.mjs'

const suite = useWidgetBench({
  path: '/e2e/console/simpleDesigner/bench/index.html',
})

const SAMPLE = JSON.parse(await readFile(new URL('../../../../examroom/src/console/areas/bpmLibrary/samples/simple.json', import.meta.url), 'utf8'))

const box = (page, id) => page.locator(`.node-box[data-node-id="${id}"]`)
const branchBox = (page, id) => page.locator(`.branch-box[data-node-id="${id}"]`)
const openDrawer = (page) => page.locator('.simple-node-drawer:visible')
const design = async (page) => JSON.parse(await page.evaluate(() => window.__simpleDesign()))

async function waitDrawer(page, lines) {
  const drawer = openDrawer(page)
  await waitWithConsole(drawer.waitFor({ timeout: PAGE_WAIT_MS }), lines)
  await animationsSettled(page)
  return drawer
}

/** Every node of the tree with the element that opens its drawer, in tree order. */
function drawerTargets(tree) {
  const out = []
  const walk = (node, owner) => {
    if (!node) return
    if (node.type === 50) {
      if (owner.type !== 52 && !node.conditionSetting?.defaultFlow) out.push({ id: node.id, branch: true })
    } else if (node.type !== 1 && ![51, 52, 53].includes(node.type)) {
      out.push({ id: node.id, branch: false })
    }
    node.conditionNodes?.forEach((branch) => walk(branch, node))
    walk(node.childNode, node)
  }
  walk(tree, undefined)
  return out
}

/** Names of every node a route may lead to: all but routers and branches, each once. */
function routeTargetNames(tree) {
  const names = []
  const walk = (node) => {
    if (!node) return
    if (node.type !== 54 && node.type !== 50) names.push(node.name)
    node.conditionNodes?.forEach(walk)
    walk(node.childNode)
  }
  walk(tree)
  return names
}

async function exported(page) {
  const downloading = page.waitForEvent('download', { timeout: PAGE_WAIT_MS })
  await page.getByRole('button', { name: '导出' }).click()
  const download = await downloading
  assert.equal(download.suggestedFilename(), 'model.json')
  return JSON.parse(await readFile(await download.path(), 'utf8'))
}

test('the stored sample with every drawer opened and saved exports unchanged', async () => {
  const { context, page, lines } = await openBench(suite, 'designer')
  try {
    await waitWithConsole(box(page, 'StartUserNode').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.deepEqual(await design(page), SAMPLE, 'the room serves the sample tree')
    await shoot(page, 'simple-designer')

    const closers = ['confirm', 'escape', 'overlay']
    for (const [index, target] of drawerTargets(SAMPLE).entries()) {
      const opener = target.branch ? branchBox(page, target.id).locator('.branch-content') : box(page, target.id).locator('.node-content')
      await opener.click()
      const drawer = await waitDrawer(page, lines)
      if (index === 1) await shoot(page, 'simple-designer-user-task-drawer')
      const closer = closers[index % closers.length]
      if (closer === 'confirm') await drawer.getByRole('button', { name: '确 定' }).click()
      else if (closer === 'escape') await page.keyboard.press('Escape')
      else await page.mouse.click(20, 300)
      await waitWithConsole(drawer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS }), lines)
    }
    assert.deepEqual(await design(page), SAMPLE)
    assert.deepEqual(await exported(page), SAMPLE)
  } finally {
    await context.close()
  }
})

test('drawers: an empty approver keeps the drawer open, 取 消 discards, automatic approval, copy strategies, reopened routes', async () => {
  const { context, page, lines } = await openBench(suite, 'designer')
  try {
    await waitWithConsole(box(page, 'StartUserNode').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const taskId = SAMPLE.childNode.id
    const task = box(page, taskId)

    // 指定成员 without a user: the save is refused and the drawer stays
    await task.locator('.node-content').click()
    let drawer = await waitDrawer(page, lines)
    const users = drawer.locator('.el-form-item', { hasText: '指定用户' }).locator('.el-select')
    for (let i = 0; i < 2; i += 1) await users.locator('.el-tag__close').first().click()
    await drawer.getByRole('button', { name: '确 定' }).click()
    await drawer.getByText('用户不能为空').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await drawer.isVisible(), true)
    // 取 消 leaves the node as it was
    await drawer.getByRole('button', { name: '取 消' }).click()
    await drawer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.deepEqual((await design(page)).childNode, SAMPLE.childNode)

    // 自动通过: the other tabs go and the node shows the label
    await task.locator('.node-content').click()
    drawer = await waitDrawer(page, lines)
    await drawer.locator('.approve-type').getByText('自动通过').click()
    await drawer.getByText('操作按钮设置').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await drawer.getByRole('button', { name: '确 定' }).click()
    await drawer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal((await task.locator('.node-text').textContent()).trim(), '自动通过')
    assert.equal((await design(page)).childNode.approveType, 2)

    // a copy node offers every strategy but 发起人本人
    const copyId = SAMPLE.childNode.childNode.conditionNodes[1].childNode.id
    await box(page, copyId).locator('.node-content').click()
    drawer = await waitDrawer(page, lines)
    const strategies = await drawer.locator('.strategy-radios .el-radio').allTextContents()
    assert.equal(strategies.length, 14)
    assert.equal(strategies.some((text) => text.includes('发起人本人')), false)
    await drawer.getByRole('button', { name: '取 消' }).click()
    await drawer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // reopening a router drawer lists every target once
    const routerId = SAMPLE.childNode.childNode.childNode.childNode.childNode.id
    for (let round = 0; round < 2; round += 1) {
      await box(page, routerId).locator('.node-content').click()
      drawer = await waitDrawer(page, lines)
      const list = await openOptions(page, drawer.locator('.route-target'))
      const names = (await list.locator('.el-select-dropdown__item').allTextContents()).map((text) => text.trim())
      assert.deepEqual(names, routeTargetNames(SAMPLE))
      await page.keyboard.press('Escape')
      await list.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
      await drawer.getByRole('button', { name: '取 消' }).click()
      await drawer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    }

    // a rule cannot use a field that is not required
    await branchBox(page, SAMPLE.childNode.childNode.conditionNodes[0].id).locator('.branch-content').click()
    drawer = await waitDrawer(page, lines)
    const fieldList = await openOptions(page, drawer.locator('.condition-rule .el-select').first())
    const optional = fieldList.locator('.el-select-dropdown__item', { hasText: '抄送人' })
    assert.match(await optional.getAttribute('class'), /is-disabled/)
    assert.doesNotMatch(await fieldList.locator('.el-select-dropdown__item', { hasText: '请假天数' }).getAttribute('class'), /is-disabled/)
    await page.keyboard.press('Escape')
    await fieldList.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await drawer.getByRole('button', { name: '取 消' }).click()
    await drawer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // a delete trigger whose only setting names no field is refused with its number
    const deleteTrigger = SAMPLE.childNode.childNode.childNode.childNode.childNode.childNode.childNode.id
    await box(page, deleteTrigger).locator('.node-content').click()
    drawer = await waitDrawer(page, lines)
    await drawer.locator('.trigger-card .el-tag__close').first().click()
    await drawer.getByRole('button', { name: '确 定' }).click()
    await toast(page, '请选择表单设置1要删除的字段')
    await drawer.getByRole('button', { name: '取 消' }).click()
    await drawer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // the start node's emptied name comes back as 发起人
    await box(page, 'StartUserNode').locator('.node-content').click()
    drawer = await waitDrawer(page, lines)
    await drawer.locator('.drawer-title-text').click()
    await drawer.locator('.drawer-title-input input').fill('')
    await drawer.locator('.drawer-title-input input').blur()
    assert.equal((await drawer.locator('.drawer-title-text').textContent()).trim(), '发起人')
    await drawer.getByRole('button', { name: '确 定' }).click()
    await drawer.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('canvas: a new tree, zoom limits, node and branch edits, import of text, foreign JSON and a big-id tree', async () => {
  const { context, page, lines } = await openBench(suite, 'new')
  try {
    await waitWithConsole(box(page, 'StartUserNode').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.deepEqual(await design(page), { name: '发起人', type: 10, id: 'StartUserNode', childNode: { id: 'EndEvent', name: '结束', type: 1 } })
    assert.equal(await page.locator('.bench').getAttribute('data-announced'), '1')

    // zoom: 50 and 200 are the limits
    const scale = page.locator('.model-tree')
    for (let i = 0; i < 6; i += 1) if (await page.getByRole('button', { name: '缩小' }).isEnabled()) await page.getByRole('button', { name: '缩小' }).click()
    assert.equal(await scale.getAttribute('data-scale'), '50')
    await page.getByRole('button', { name: '缩小' }).click({ force: true })
    assert.equal(await scale.getAttribute('data-scale'), '50')
    assert.equal((await page.locator('.model-scale').textContent()).trim(), '50%')
    for (let i = 0; i < 16; i += 1) if (await page.getByRole('button', { name: '放大' }).isEnabled()) await page.getByRole('button', { name: '放大' }).click()
    assert.equal(await scale.getAttribute('data-scale'), '200')
    await page.getByRole('button', { name: '放大' }).click({ force: true })
    assert.equal(await scale.getAttribute('data-scale'), '200')
    await page.getByRole('button', { name: '还原缩放' }).click()
    assert.equal(await scale.getAttribute('data-scale'), '100')

    // the mouse pans the tree; 重置 brings it back
    const canvas = await page.locator('.model-canvas').boundingBox()
    await page.mouse.move(canvas.x + 30, canvas.y + 300)
    await page.mouse.down()
    await page.mouse.move(canvas.x + 130, canvas.y + 360, { steps: 4 })
    await page.mouse.up()
    await page.waitForFunction(() => document.querySelector('.model-tree').style.transform.startsWith('translate(100px, 60px)'), null, { timeout: PAGE_WAIT_MS })
    await page.getByRole('button', { name: '重置' }).click()
    await page.waitForFunction(() => document.querySelector('.model-tree').style.transform.startsWith('translate(0px, 0px)'), null, { timeout: PAGE_WAIT_MS })

    // a user task after the start; its emptied name comes back as 审批人
    const addAfter = async (nodeSelector, label) => {
      await page.locator(nodeSelector).locator('xpath=following-sibling::div[contains(@class,"node-handler")][1]').locator('.handler-add').hover()
      const choice = page.locator('.simple-node-popover:visible .handler-choice', { hasText: label })
      await choice.waitFor({ timeout: PAGE_WAIT_MS })
      await choice.click()
      await page.mouse.move(5, 5)
      await page.waitForFunction(() => [...document.querySelectorAll('.simple-node-popover')].every((el) => getComputedStyle(el).display === 'none'), null, {
        timeout: PAGE_WAIT_MS,
      })
    }
    await addAfter('.node-wrapper:has([data-node-id="StartUserNode"])', '审批人')
    let tree = await design(page)
    const task = tree.childNode
    assert.equal(task.type, 11)
    await box(page, task.id).locator('.node-title-text').click()
    await box(page, task.id).locator('.node-title-input input').fill('')
    await box(page, task.id).locator('.node-title-input input').blur()
    assert.equal((await box(page, task.id).locator('.node-title-text').textContent()).trim(), '审批人')

    // a condition branch after it; a parallel branch at its join is refused
    await addAfter(`.node-wrapper:has([data-node-id="${task.id}"])`, '条件分支')
    tree = await design(page)
    const join = tree.childNode.childNode
    assert.equal(join.type, 51)
    await addAfter(`.branch-wrapper[data-node-id="${join.id}"]`, '并行分支')
    await toast(page, '条件分支、包容分支后面，不允许直接添加并行分支')
    assert.deepEqual(await design(page), tree)

    // the default branch can be neither deleted nor moved
    const fallback = branchBox(page, join.conditionNodes[1].id)
    assert.equal(await fallback.locator('.branch-delete, .branch-move-left, .branch-move-right').count(), 0)
    // deleting one of two branches removes the branch node; the end follows the task
    await branchBox(page, join.conditionNodes[0].id).locator('.branch-delete').click()
    tree = await design(page)
    assert.equal(tree.childNode.id, task.id)
    assert.equal(tree.childNode.childNode.id, 'EndEvent')
    await shoot(page, 'simple-designer-new')

    // import: text that is not JSON, JSON that is not a node tree: the tree stays
    const input = page.locator('input.model-file')
    const before = await design(page)
    await input.setInputFiles({ name: 'broken.json', mimeType: 'application/json', buffer: Buffer.from('{"id": "StartUserNode",') })
    await toast(page, '导入失败')
    await input.setInputFiles({ name: 'bpmn.json', mimeType: 'application/json', buffer: Buffer.from('{"id":"Activity_1","type":11,"name":"审批人"}') })
    await toast(page, '根节点必须是发起人节点')
    assert.deepEqual(await design(page), before)

    // a tree whose user id is beyond 2^53 keeps its digits through import and export
    const big = '12345678901234567890'
    const withBigId = structuredClone(SAMPLE)
    withBigId.childNode.assignEmptyHandler.userIds = ['__BIG__']
    const text = JSON.stringify(withBigId).replace('"__BIG__"', big)
    await input.setInputFiles({ name: 'model.json', mimeType: 'application/json', buffer: Buffer.from(text) })
    await toast(page, '导入成功')
    await waitWithConsole(box(page, SAMPLE.childNode.id).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal(await page.locator('.bench').getAttribute('data-announced'), '2')
    const out = await exported(page)
    assert.deepEqual(out.childNode.assignEmptyHandler.userIds, [big])
  } finally {
    await context.close()
  }
})

test('viewer: status colours, no editing, the task and instance dialogs', async () => {
  const { context, page, lines } = await openBench(suite, 'viewer')
  try {
    await waitWithConsole(box(page, 'StartUserNode').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const taskId = SAMPLE.childNode.id
    assert.match(await box(page, 'StartUserNode').getAttribute('class'), /status-pass/)
    assert.match(await box(page, taskId).getAttribute('class'), /status-running/)
    assert.match(await page.locator(`.branch-wrapper[data-node-id="${SAMPLE.childNode.childNode.id}"] .branch-status`).getAttribute('class'), /status-reject/)
    assert.equal(await page.locator('.handler-add, .node-delete, .branch-add, .branch-delete').count(), 0)
    assert.equal(await page.getByRole('button', { name: '导出' }).count(), 0)
    await shoot(page, 'simple-viewer')

    await box(page, taskId).locator('.node-content').click()
    const dialog = page.locator('.simple-task-dialog:visible')
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await dialog.locator('.el-dialog__title').textContent()).trim(), '班主任审批')
    const rows = dialog.locator('.el-table__body tr')
    assert.equal(await rows.count(), 2)
    assert.match(await rows.nth(0).textContent(), /赵敏.*计算机系.*同意.*1 小时 0 分钟/)
    assert.match(await rows.nth(1).textContent(), /李伟/)
    await animationsSettled(page)
    await shoot(page, 'simple-viewer-tasks')
    await dialog.locator('.el-dialog__headerbtn').click()
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    await page.locator('.end-node').click()
    const end = page.locator('.simple-task-dialog:visible')
    await end.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await end.locator('.el-dialog__title').textContent()).trim(), '审批信息')
    assert.match(await end.locator('.el-table__body tr').first().textContent(), /系统管理员.*星河职业学校/)
  } finally {
    await context.close()
  }
})

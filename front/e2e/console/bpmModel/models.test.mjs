// Process models against the exam room: the model list (cards by category, deploy, suspend, the
// sort orders sent, a category with models kept, the managers' gate for the teacher), and the
// model wizard (a step click refused, the record checked before any request, who may start,
// copy, restore, and one deploy per double click).

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, CONSOLE_TEACHER, consoleCall, consoleTabs, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { chooseOption, confirmBox, failNext, logMark, nextRequest, requestsTo, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()
const openTab = consoleTabs(suite)

const LIST_ROUTE = '/bpm/manager/model'

/** Opens the model list as `account`; resolves once every category card shows. */
async function openModels(account) {
  const mark = logMark(suite.room)
  const tab = await openTab(LIST_ROUTE, account ? { account } : {})
  await nextRequest(suite.room, 'GET', '/bpm/model/list', mark)
  await tab.page.locator('.model-category').first().waitFor({ timeout: PAGE_WAIT_MS })
  return tab
}

const card = (page, code) => page.locator(`.model-category[data-category="${code}"]`)
const modelRow = (page, name) => page.locator('.model-category .el-table__body tr', { hasText: name }).first()
const rowButton = (row, action) => row.locator(`[data-action="${action}"]`)

/** The open drop-down menu (the newest one shown). */
async function openMenu(page, trigger) {
  await trigger.click()
  const menu = page.locator('.el-dropdown__popper:visible .el-dropdown-menu').last()
  await menu.waitFor({ timeout: PAGE_WAIT_MS })
  return menu
}

async function shownCodes(page) {
  return page.locator('.model-category').evaluateAll((cards) => cards.map((c) => c.getAttribute('data-category')))
}

async function rowNames(cardLocator) {
  return (await cardLocator.locator('.el-table__body tr .model-name > span:last-child').allTextContents()).map((t) => t.trim())
}

async function modelsByName() {
  const token = await adminToken(suite.room)
  const models = await consoleCall(suite.room, 'GET', '/bpm/model/list', { token })
  return Object.fromEntries(models.map((m) => [m.name, m]))
}

test('the model list: cards in the categories order, deploy, suspend, a category with models kept, the sort orders sent', async () => {
  const token = await adminToken(suite.room)
  const categories = await consoleCall(suite.room, 'GET', '/bpm/category/simple-list', { token })
  const { page, close } = await openModels()
  try {
    assert.deepEqual(await shownCodes(page), categories.map((c) => c.code))
    await shoot(page, 'bpm-model-list')
    const models = await modelsByName()

    // deploy a model never deployed
    const leave = modelRow(page, '教职工请假')
    await leave.locator('.el-tag', { hasText: '未部署' }).waitFor({ timeout: PAGE_WAIT_MS })
    let mark = logMark(suite.room)
    await rowButton(leave, 'deploy').click()
    const deployBox = await confirmBox(page)
    assert.equal(deployBox.text, '是否确认发布该流程？')
    await deployBox.press('确定')
    const deployed = await nextRequest(suite.room, 'POST', '/bpm/model/deploy', mark)
    assert.equal(deployed.query.get('id'), String(models['教职工请假'].id))
    await toast(page, '发布成功')
    await leave.locator('.el-tag', { hasText: /^v\d+$/ }).waitFor({ timeout: PAGE_WAIT_MS })

    // suspend a deployed one
    const repair = modelRow(page, '机房设备报修')
    let menu = await openMenu(page, rowButton(repair, 'more'))
    mark = logMark(suite.room)
    await menu.locator('[data-action="state"]', { hasText: '停用' }).click()
    const stateBox = await confirmBox(page)
    assert.equal(stateBox.text, '是否确认停用流程名字为"机房设备报修"的数据项?')
    await stateBox.press('确定')
    const suspended = await nextRequest(suite.room, 'PUT', '/bpm/model/update-state', mark)
    assert.deepEqual(suspended.body, { id: models['机房设备报修'].id, state: 2 })
    await toast(page, '停用成功')
    await repair.locator('.el-tag', { hasText: '已停用' }).waitFor({ timeout: PAGE_WAIT_MS })

    // a category that holds models is not deleted
    mark = logMark(suite.room)
    menu = await openMenu(page, card(page, 'oa').locator('[data-action="category-menu"]'))
    await menu.locator('[data-action="delete-category"]').click()
    await toast(page, '该分类下仍有流程定义,不允许删除')
    assert.equal(await page.locator('.el-message-box').count(), 0)
    assert.deepEqual(requestsTo(suite.room, 'DELETE', '/bpm/category/delete', mark), [])
    assert.equal(await card(page, 'oa').count(), 1)

    // the models of one category, the first dragged to the end
    const oa = card(page, 'oa')
    const before = await rowNames(oa)
    assert.ok(before.length >= 2, `办公审批 holds ${before.length} models`)
    await oa.locator('[data-action="sort"]').click()
    const handles = oa.locator('.model-sort-handle')
    await handles.first().waitFor({ timeout: PAGE_WAIT_MS })
    await handles.first().dragTo(oa.locator('.el-table__body tr').last(), { targetPosition: { x: 20, y: 40 } })
    const moved = [...before.slice(1), before[0]]
    await page.waitForFunction(
      ([code, names]) =>
        JSON.stringify(
          [...document.querySelectorAll(`.model-category[data-category="${code}"] .el-table__body tr .model-name > span:last-child`)].map((s) => s.textContent.trim()),
        ) === JSON.stringify(names),
      ['oa', moved],
      { timeout: PAGE_WAIT_MS },
    )
    mark = logMark(suite.room)
    await oa.locator('[data-action="save-sort"]').click()
    const sorted = await nextRequest(suite.room, 'PUT', '/bpm/model/update-sort-batch', mark)
    const all = await modelsByName()
    assert.equal(sorted.query.get('ids'), moved.map((name) => all[name].id).join(','))
    await toast(page, '排序模型成功')

    // the categories, the first card dragged below the second
    menu = await openMenu(page, page.locator('[data-action="settings"]'))
    await menu.locator('[data-action="sort-category"]').click()
    const cardHandles = page.locator('.category-drag-handle')
    await cardHandles.first().waitFor({ timeout: PAGE_WAIT_MS })
    const codes = await shownCodes(page)
    await cardHandles.first().dragTo(page.locator('.model-category').nth(1), { targetPosition: { x: 40, y: 40 } })
    const reordered = [codes[1], codes[0], ...codes.slice(2)]
    await page.waitForFunction(
      (expected) => JSON.stringify([...document.querySelectorAll('.model-category')].map((c) => c.getAttribute('data-category'))) === expected,
      JSON.stringify(reordered),
      { timeout: PAGE_WAIT_MS },
    )
    await shoot(page, 'bpm-model-category-sort')
    mark = logMark(suite.room)
    await page.locator('[data-action="save-category-sort"]').click()
    const categorySort = await nextRequest(suite.room, 'PUT', '/bpm/category/update-sort-batch', mark)
    assert.equal(categorySort.query.get('ids'), reordered.map((code) => categories.find((c) => c.code === code).id).join(','))
    await toast(page, '排序分类成功')
  } finally {
    await close()
  }
})

test('the teacher may change only the models naming the teacher as manager; 历史 stays open', async () => {
  const { page, close } = await openModels(CONSOLE_TEACHER)
  try {
    const own = modelRow(page, '调课申请')
    for (const action of ['edit', 'copy', 'deploy']) assert.equal(await rowButton(own, action).isDisabled(), false, action)
    const other = modelRow(page, '机房设备报修')
    for (const action of ['edit', 'copy', 'deploy']) assert.equal(await rowButton(other, action).isDisabled(), true, action)
    const menu = await openMenu(page, rowButton(other, 'more'))
    assert.notEqual(await menu.locator('[data-action="history"]').getAttribute('aria-disabled'), 'true')
    assert.equal(await menu.locator('[data-action="state"]').getAttribute('aria-disabled'), 'true')
    await shoot(page, 'bpm-model-list-teacher')
    await menu.locator('[data-action="history"]').click()
    await page.waitForURL(/\/bpm\/manager\/definition\?key=lab_repair/, { timeout: PAGE_WAIT_MS })
  } finally {
    await close()
  }
})

/** Opens the wizard at `route`; resolves once its first step shows. */
async function openWizard(route, account) {
  const tab = await openTab(route, account ? { account } : {})
  await tab.page.locator('.model-basic').waitFor({ timeout: PAGE_WAIT_MS })
  return tab
}

const currentStep = (page) => page.locator('.model-wizard__step.is-current').textContent().then((t) => t.trim())
const stepTab = (page, index) => page.locator(`.model-wizard__step[data-step="${index}"]`)

test('a new model: a step click is refused while the step is incomplete; a save with the form never chosen sends nothing', async () => {
  const { page, close } = await openWizard('/bpm/manager/model/create')
  try {
    assert.equal(await page.locator('[data-action="deploy"]').count(), 0)
    assert.equal((await page.locator('[data-action="save"]').textContent()).trim(), '保 存')
    await shoot(page, 'bpm-model-wizard-basic')
    await stepTab(page, 1).click()
    await toast(page, '请先完善当前步骤必填信息')
    assert.match(await currentStep(page), /基本信息/)

    await page.locator('[data-field="key"] input').fill('g21m_trip')
    await page.locator('[data-field="name"] input').fill('出差申请')
    await chooseOption(page, page.locator('[data-field="category"] .el-select'), '办公审批')
    const mark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    await toast(page, '请完善自定义表单信息')
    assert.match(await currentStep(page), /表单设计/)
    assert.deepEqual(requestsTo(suite.room, 'POST', '/bpm/model/create', mark), [])

    await chooseOption(page, page.locator('[data-field="formId"] .el-select'), '教职工请假单')
    await page.locator('.model-form-step__preview .el-form-item__label', { hasText: '请假原因' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'bpm-model-wizard-form')
    await stepTab(page, 3).click()
    await page.locator('[data-field="processIdRule"] .el-checkbox').click()
    await chooseOption(page, page.locator('[data-field="processIdRule"] .el-select'), '精确到日')
    const example = (await page.locator('[data-testid="code-example"]').textContent()).trim()
    assert.match(example, /^编码示例：\d{8}0001$/)
    await shoot(page, 'bpm-model-wizard-settings')
    await stepTab(page, 2).click()
    await page.locator('.bpm-model-editor .djs-container').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'bpm-model-wizard-bpmn')
    // the settings step stays mounted while another step shows
    assert.equal(await page.locator('.model-extra').count(), 1)
    // the design is still missing: the save shows the design step and sends nothing
    await page.locator('[data-action="save"]').click()
    await toast(page, '请设计流程')
    assert.match(await currentStep(page), /流程设计/)
    assert.deepEqual(requestsTo(suite.room, 'POST', '/bpm/model/create', mark), [])
  } finally {
    await close()
  }
})

test('the teacher switches "谁可以发起" from listed users to everybody: both lists are saved empty', async () => {
  const token = await adminToken(suite.room)
  const models = await modelsByName()
  const source = await consoleCall(suite.room, 'GET', '/bpm/model/get', { token, query: { id: models['调课申请'].id } })
  const id = await consoleCall(suite.room, 'POST', '/bpm/model/create', {
    token,
    body: { ...source, id: undefined, key: 'g21m_exam_swap', name: '监考调换', startUserIds: [2], startDeptIds: [], managerUserIds: [1, 2] },
  })
  const { page, close } = await openWizard(`/bpm/manager/model/update/${id}`, CONSOLE_TEACHER)
  try {
    assert.equal(await page.locator('[data-action="deploy"]').count(), 1)
    const chips = page.locator('[data-field="startUserIds"] .el-tag')
    await chips.filter({ hasText: '陈老师' }).waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, page.locator('[data-field="startUserType"] .el-select'), '全员')
    await page.locator('[data-field="startUserIds"]').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    // a refused save shows the server's reason and no success, and leaves the input for another try
    failNext(suite.room, 'PUT', '/bpm/model/update', { code: 400, msg: '流程模型正在被他人修改' })
    const failedMark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    await nextRequest(suite.room, 'PUT', '/bpm/model/update', failedMark)
    await toast(page, '流程模型正在被他人修改')
    assert.equal(await page.locator('.el-message', { hasText: '修改成功' }).count(), 0)
    assert.equal(await page.locator('[data-field="startUserIds"]').count(), 0)
    const mark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    const updated = await nextRequest(suite.room, 'PUT', '/bpm/model/update', mark)
    assert.deepEqual([updated.body.id, updated.body.startUserIds, updated.body.startDeptIds], [id, [], []])
    assert.equal('startUserType' in updated.body, false)
    await toast(page, '修改成功，可点击【发布】按钮，进行发布模型')
    assert.match(page.url(), new RegExp(`/bpm/manager/model/update/${id}`))
  } finally {
    await close()
  }
})

test('copying a model opens it without its id, named "副本" and keyed "_copy"; saving creates it', async () => {
  const { page, close } = await openModels()
  try {
    await rowButton(modelRow(page, '调课申请'), 'copy').click()
    await page.locator('.model-basic').waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(page.url(), /\/bpm\/manager\/model\/copy\//)
    assert.equal(await page.locator('[data-field="key"] input').inputValue(), 'course_change_copy')
    assert.equal(await page.locator('[data-field="name"] input').inputValue(), '调课申请副本')
    const mark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    const created = await nextRequest(suite.room, 'POST', '/bpm/model/create', mark)
    assert.equal(created.body.id, undefined)
    assert.deepEqual([created.body.key, created.body.name, created.body.type], ['course_change_copy', '调课申请副本', 20])
    await toast(page, '复制成功，可点击【发布】按钮，进行发布模型')
    await page.waitForURL(/\/bpm\/manager\/model(\?|$)/, { timeout: PAGE_WAIT_MS })
    await modelRow(page, '调课申请副本').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await close()
  }
})

test('restoring a deployed BPMN version updates its model with that version', async () => {
  const token = await adminToken(suite.room)
  const definitions = await consoleCall(suite.room, 'GET', '/bpm/process-definition/page', { token, query: { pageNo: 1, pageSize: 10, key: 'lab_repair' } })
  const definition = definitions.list[0]
  const mark = logMark(suite.room)
  const { page, close } = await openTab('/bpm/manager/definition?key=lab_repair')
  try {
    await nextRequest(suite.room, 'GET', '/bpm/process-definition/page', mark)
    const row = page.locator('.crud-list .el-table__body tr', { hasText: String(definition.id) }).first()
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'bpm-process-definition')
    await row.locator('[data-action="restore"]').click()
    await page.locator('.model-basic').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await page.locator('[data-action="save"]').textContent()).trim(), '恢 复')
    const saveMark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    const updated = await nextRequest(suite.room, 'PUT', '/bpm/model/update', saveMark)
    assert.equal(updated.body.id, definition.modelId)
    assert.equal(updated.body.type, 10)
    assert.match(updated.body.bpmnXml, /lab_repair/)
    assert.equal(updated.body.simpleModel, null)
    await toast(page, '恢复成功，可点击【发布】按钮，进行发布模型')
    await page.waitForURL(/\/bpm\/manager\/model(\?|$)/, { timeout: PAGE_WAIT_MS })
  } finally {
    await close()
  }
})

test('a double click on "发 布" updates and deploys once', async () => {
  const models = await modelsByName()
  const { page, close } = await openWizard(`/bpm/manager/model/update/${models['调课申请'].id}`)
  try {
    await stepTab(page, 2).click()
    await page.locator('.simple-model-design').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('.simple-model-design .end-event, .simple-model-design [class*="node"]').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'bpm-model-wizard-simple')
    const mark = logMark(suite.room)
    await page.locator('[data-action="deploy"]').dblclick()
    await toast(page, '发布成功')
    await page.waitForURL(/\/bpm\/manager\/model(\?|$)/, { timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'PUT', '/bpm/model/update', mark).length, 1)
    assert.equal(requestsTo(suite.room, 'POST', '/bpm/model/deploy', mark).length, 1)
  } finally {
    await close()
  }
})

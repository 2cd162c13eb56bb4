// The BPMN modeller, its properties panel and the viewer on a test-only page against the exam
// room: the stored sample opened with every element shown in the panel keeps every stored value;
// a new model's process, drawing, zoom, alignment, downloads and simulation; a design that cannot
// be read is never replaced; the panel's sections, an id rename, the first task's rejection, a
// timeout in days; the viewer's marks of a rejected instance.

import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { test } from 'node:test'

import { JSDOM } from 'jsdom'

import { animationsSettled } from '../../support/browser.mjs'
import { PAGE_WAIT_MS, waitWithConsole } from '../support/consoleSession.mjs'
import { toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'
import { openBench, useWidgetBench } from '../support/widgetBench.mjs'

const suite = useWidgetBench({
  path: '/e2e/console/bpmnDesigner/bench/index.html',
})

const SAMPLE = await readFile(new URL('../../../../examroom/src/console/areas/bpmLibrary/samples/bpmn.xml', import.meta.url), 'utf8')

function parse(xml) {
  const document = new new JSDOM('').window.DOMParser().parseFromString(xml, 'application/xml')
  assert.equal(document.getElementsByTagName('parsererror').length, 0, 'well-formed')
  return document
}

/** One line per element: its ancestors' tags and ids, its tag, its attributes (sorted) and its text. */
function signatures(xml) {
  const lines = []
  const walk = (element, path) => {
    const attributes = Array.from(element.attributes, (attribute) => `${attribute.name}=${attribute.value}`).sort()
    const text = Array.from(element.childNodes)
      .filter((node) => node.nodeType === 3)
      .map((node) => node.textContent)
      .join('')
      .trim()
    const here = `${path}/${element.tagName}#${element.getAttribute('id') ?? ''}`
    lines.push(`${here} [${attributes.join(' ')}] ${text}`)
    Array.from(element.children).forEach((child) => walk(child, here))
  }
  walk(parse(xml).documentElement, '')
  return lines
}

const emitted = (page) => page.evaluate(() => window.__bpmnEmitted.slice())
const lastEmitted = async (page) => (await emitted(page)).at(-1)

async function waitEmitted(page, lines, predicate, what) {
  await waitWithConsole(
    page.waitForFunction((source) => window.__bpmnEmitted.some(new Function('xml', `return ${source}`)), predicate, { timeout: PAGE_WAIT_MS }),
    lines,
    what,
  )
}

async function select(page, id) {
  await page.evaluate((elementId) => {
    const modeler = window.__bpmnModeler
    modeler.get('selection').select(modeler.get('elementRegistry').get(elementId))
  }, id)
}

const panel = (page) => page.locator('.process-panel__container')
const sectionTitles = (page) => panel(page).locator('.el-collapse-item__header').allInnerTexts()

async function openSection(page, title) {
  await panel(page).locator('.el-collapse-item__header', { hasText: title }).click()
  await animationsSettled(page)
}

async function openEditor(show, query = {}) {
  const bench = await openBench(suite, show, { query })
  const { page, lines } = bench
  await waitWithConsole(page.locator('.djs-container').waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the modeller')
  return bench
}

test('the stored sample shown element by element keeps every stored value, prefix and order', async () => {
  const { context, page, lines } = await openEditor('editor')
  try {
    await waitWithConsole(page.locator('[data-element-id="Activity_1"]').first().waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the sample')
    const ids = parse(SAMPLE)
      .querySelectorAll('process > *[id]')
    for (const id of ['leave_approval', ...Array.from(ids, (element) => element.getAttribute('id'))]) {
      if (id !== 'leave_approval') await select(page, id)
      const label = id === 'leave_approval' ? '流程标识' : 'ID'
      await waitWithConsole(
        page.waitForFunction(
          ([text, value]) =>
            Array.from(document.querySelectorAll('.process-panel__container .el-form-item')).some(
              (item) => item.querySelector('label')?.textContent?.trim() === text && item.querySelector('input')?.value === value,
            ),
          [label, id],
          { timeout: PAGE_WAIT_MS },
        ),
        lines,
        `the panel of ${id}`,
      )
    }
    // the three tasks without settings got their defaults (and nothing else changed)
    await waitEmitted(page, lines, `xml.includes('<flowable:buttonsSetting flowable:id="1" flowable:displayName="通过"')`, 'the defaults')
    const exported = await lastEmitted(page)
    // the process takes the model's name (the model record is the name's source of truth)
    const modelName = parse(exported).querySelector('process').getAttribute('name')
    assert.equal(modelName, '教师请假与调课')
    const stored = SAMPLE.replace('name="教师请假 &amp; &quot;调课&quot; &lt;v1&gt;"', `name="${modelName}"`)
    const written = new Set(signatures(exported))
    const lost = signatures(stored).filter((line) => !written.has(line))
    assert.deepEqual(lost, [])
    const task = parse(exported).querySelector('[id="Activity_1"] > extensionElements')
    assert.equal(task.firstElementChild.tagName, 'acme:auditNote')
    await shoot(page, 'bpmn-designer-sample')
  } finally {
    await context.close()
  }
})

test('the panel: sections per element, an id rename reaching its shape, the first task and a timeout in days', async () => {
  const { context, page, lines } = await openEditor('editor')
  try {
    await waitWithConsole(page.locator('[data-element-id="Activity_1"]').first().waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the sample')
    assert.deepEqual(await sectionTitles(page), ['常规', '消息与信号', '执行监听器', '扩展属性', '其他', '自定义配置'])
    await select(page, 'Activity_1')
    await panel(page).locator('.el-collapse-item__header', { hasText: '任务监听器' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(await sectionTitles(page), ['常规', '表单', '用户任务', '多人审批方式', '执行监听器', '任务监听器', '扩展属性', '其他', '自定义配置'])
    // the first task: only the start event before it
    await openSection(page, '自定义配置')
    const reject = panel(page).locator('.user-task-config .el-radio-group').nth(1)
    assert.equal(await reject.locator('.el-radio.is-disabled').count(), 2)
    assert.equal((await reject.locator('.el-radio.is-checked').innerText()).trim(), '终止流程')
    await shoot(page, 'bpmn-designer-user-task')

    await select(page, 'Flow_3')
    await panel(page).locator('.el-collapse-item__header', { hasText: '流转条件' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(await sectionTitles(page), ['常规', '流转条件', '执行监听器', '扩展属性', '其他', '自定义配置'])

    await select(page, 'Event_Timeout_1')
    await openSection(page, '自定义配置')
    const timeout = panel(page).locator('.boundary-timer')
    await timeout.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await timeout.locator('.boundary-timer__amount input').inputValue(), '2')
    assert.equal((await timeout.locator('.boundary-timer__unit').innerText()).trim(), '天')
    assert.equal(await timeout.locator('.el-form-item', { hasText: '最大提醒次数' }).locator('input').inputValue(), '3')

    await select(page, 'Activity_4')
    const idInput = panel(page).locator('.el-form-item', { hasText: 'ID' }).locator('input').first()
    await idInput.fill('Task_2')
    await idInput.press('Enter')
    await waitEmitted(page, lines, `xml.includes('id="Task_2_di" bpmnElement="Task_2"')`, 'the renamed shape')
  } finally {
    await context.close()
  }
})

test('a new model: its process, a drawing, zoom, alignment, downloads and the simulation', async () => {
  const { context, page, lines } = await openEditor('new', { key: 'leave_new', name: '请假 & "审批"' })
  try {
    const field = (label) => panel(page).locator('.el-form-item', { hasText: label }).locator('input').first()
    await waitWithConsole(field('流程标识').waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the process panel')
    assert.equal(await field('流程标识').inputValue(), 'leave_new')
    assert.equal(await field('流程名称').inputValue(), '请假 & "审批"')
    // a drawing reaches the design at once
    const canvas = await page.locator('.djs-container').boundingBox()
    await page.locator('.djs-palette [data-action="create.user-task"]').click()
    await page.mouse.move(canvas.x + 300, canvas.y + 200)
    await page.mouse.click(canvas.x + 300, canvas.y + 200)
    await waitEmitted(page, lines, `xml.includes('<bpmn2:userTask')`, 'the drawn task')
    const drawn = parse((await emitted(page)).find((xml) => xml.includes('<bpmn2:userTask'))).querySelector('process')
    assert.equal(drawn.getAttribute('id'), 'leave_new')
    assert.equal(drawn.getAttribute('name'), '请假 & "审批"')

    // zoom from 3.95 is refused
    await page.evaluate(() => window.__bpmnModeler.get('canvas').zoom(3.95))
    const zoomText = page.locator('.my-process-designer__zoom')
    await waitWithConsole(page.waitForFunction(() => document.querySelector('.my-process-designer__zoom')?.textContent?.trim() === '395%'), lines, '395%')
    await page.getByRole('button', { name: '＋' }).click()
    assert.equal((await zoomText.innerText()).trim(), '395%')
    assert.equal(await page.evaluate(() => window.__bpmnModeler.get('canvas').zoom()), 3.95)
    await page.getByRole('button', { name: '重置' }).click()

    // alignment needs two elements
    const before = (await emitted(page)).length
    await page.getByRole('button', { name: '左', exact: true }).click()
    assert.match(await toast(page, '请按住 Shift 键选择多个元素对齐'), /请按住 Shift 键选择多个元素对齐/)
    assert.equal((await emitted(page)).length, before)

    // downloads
    for (const [item, name] of [['下载为XML文件', 'diagram.XML'], ['下载为SVG文件', 'diagram.SVG'], ['下载为BPMN文件', 'diagram.BPMN']]) {
      await page.getByRole('button', { name: '下载文件' }).click()
      const menu = page.locator('.el-dropdown-menu:visible')
      const [download] = await Promise.all([page.waitForEvent('download'), menu.getByText(item, { exact: true }).click()])
      assert.equal(download.suggestedFilename(), name)
    }

    await page.getByRole('button', { name: '模拟' }).click()
    await waitWithConsole(
      page.waitForFunction(() => window.__bpmnModeler.get('toggleMode')._active === true, undefined, { timeout: PAGE_WAIT_MS }),
      lines,
      'the simulation',
    )
    await shoot(page, 'bpmn-designer-new')
  } finally {
    await context.close()
  }
})

test('a key starting with a digit is not the process id', async () => {
  const { context, page, lines } = await openEditor('new', { key: '1leave', name: '请假' })
  try {
    const idInput = panel(page).locator('.el-form-item', { hasText: '流程标识' }).locator('input').first()
    await waitWithConsole(idInput.waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the process panel')
    assert.match(await idInput.inputValue(), /^Process_\d+$/)
  } finally {
    await context.close()
  }
})

test('a design that cannot be read shows an error and is never replaced by a drawing', async () => {
  const { context, page, lines } = await openEditor('broken', { key: 'leave_new', name: '请假' })
  try {
    assert.match(await toast(page, '流程图导入失败'), /流程图导入失败/)
    // a drawing on the empty canvas (if the library lets one happen) emits nothing
    await page.evaluate(() => {
      const modeler = window.__bpmnModeler
      try {
        const shape = modeler.get('elementFactory').createShape({ type: 'bpmn:UserTask' })
        modeler.get('modeling').createShape(shape, { x: 300, y: 200 }, modeler.get('canvas').getRootElement())
      } catch (error) {
        console.info('no drawing on the empty canvas:', error.message)
      }
    })
    assert.deepEqual(await emitted(page), [])
    const canvas = await page.locator('.djs-container').boundingBox()
    await page.getByRole('button', { name: '重新绘制' }).click()
    await page.locator('.djs-palette [data-action="create.user-task"]').click()
    await page.mouse.move(canvas.x + 320, canvas.y + 220)
    await page.mouse.click(canvas.x + 320, canvas.y + 220)
    await waitEmitted(page, lines, `xml.includes('<bpmn2:userTask')`, 'a drawing after 重新绘制')
  } finally {
    await context.close()
  }
})

test('the viewer marks a rejected instance and lists the tasks of a node', async () => {
  const { context, page, lines } = await openBench(suite, 'viewer')
  try {
    const end = page.locator('.djs-element[data-element-id="EndEvent_1"]')
    await waitWithConsole(end.waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the viewer')
    await waitWithConsole(page.locator('.djs-element.danger[data-element-id="EndEvent_1"]').waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the red end')
    assert.doesNotMatch(await end.getAttribute('class'), /success/)
    assert.match(await page.locator('.djs-element[data-element-id="Activity_2"]').getAttribute('class'), /danger/)
    assert.match(await page.locator('.djs-element[data-element-id="Flow_1"]').getAttribute('class'), /success/)
    await page.locator('.djs-element[data-element-id="Activity_2"]').click()
    const dialog = page.locator('.el-dialog:visible', { hasText: '系主任会签' })
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await dialog.innerText(), /李伟/)
    await shoot(page, 'bpmn-viewer-rejected')
  } finally {
    await context.close()
  }
})

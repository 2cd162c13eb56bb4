// The scheme dialog: the available count follows its conditions (简单 counts, late answers to old
// conditions are dropped), saving is refused in the stated order, and a viewed scheme is read-only.

import { flushPromises, mount } from '@vue/test-utils'
import { ElMessage } from 'element-plus'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { SchemeApi } from '@/api/exam/scheme'

import SchemeDialog from '../SchemeDialog.vue'

const TASK = { taskId: 'T101', taskSpecialty: '计算机应用' }
const POINTS = [
  { spId: 1, spName: '办公软件', parentId: 0, orderNum: 1 },
  { spId: 3, spName: '电子表格', parentId: 1, orderNum: 1 },
  { spId: 5, spName: '文字处理', parentId: 1, orderNum: 2 },
  { spId: 7, spName: '网络基础', parentId: 0, orderNum: 2 },
]

function deferred<T>() {
  let resolve!: (value: T) => void
  const promise = new Promise<T>((res) => {
    resolve = res
  })
  return { promise, resolve }
}

function spyCalls() {
  return {
    getCourseList: vi.spyOn(SchemeApi, 'getCourseList').mockResolvedValue(['选择题', '操作题']),
    getKeywordList: vi.spyOn(SchemeApi, 'getKeywordList').mockResolvedValue(['函数', '图表']),
    getPointList: vi.spyOn(SchemeApi, 'getPointList').mockResolvedValue({ data: POINTS }),
    getQuestionCount: vi.spyOn(SchemeApi, 'getQuestionCount').mockResolvedValue(6),
    createScheme: vi.spyOn(SchemeApi, 'createScheme').mockResolvedValue(true),
  }
}

let calls: ReturnType<typeof spyCalls>
let warning: ReturnType<typeof spyWarning>

function spyWarning() {
  return vi.spyOn(ElMessage, 'warning').mockImplementation(() => ({ close: () => undefined }) as never)
}

async function openDialog(row?: Record<string, unknown>) {
  const wrapper = mount(SchemeDialog, { props: { task: TASK }, attachTo: document.body, global: { stubs: { Icon: true } } })
  await (wrapper.vm as unknown as { open: (row?: unknown) => Promise<void> }).open(row)
  await flushPromises()
  return wrapper
}

function dialog(): HTMLElement {
  return document.querySelector('.scheme-dialog') as HTMLElement
}

function field(name: string): HTMLElement {
  return dialog().querySelector(`[data-field="${name}"]`) as HTMLElement
}

async function choose(name: string, label: string) {
  ;(field(name).querySelector('.el-select__wrapper') as HTMLElement).click()
  await flushPromises()
  const option = [...document.querySelectorAll<HTMLElement>('.el-select-dropdown__item')].find(
    (item) => item.textContent?.trim() === label,
  )
  if (!option) throw new Error(`no option ${label}`)
  option.click()
  await flushPromises()
}

async function typeNumber(name: string, value: string) {
  const input = field(name).querySelector('input') as HTMLInputElement
  input.value = value
  input.dispatchEvent(new Event('input'))
  input.dispatchEvent(new Event('change'))
  await flushPromises()
}

async function checkPoint(label: string) {
  const node = [...dialog().querySelectorAll<HTMLElement>('.el-tree-node__content')].find(
    (content) => content.querySelector('.el-tree-node__label')?.textContent === label,
  )
  ;(node?.querySelector('input[type="checkbox"]') as HTMLInputElement).click()
  await flushPromises()
}

function shown(name: string): string {
  return field(name).querySelector('.el-form-item__content')?.textContent?.trim() ?? ''
}

function available(): string {
  return shown('available')
}

async function save() {
  ;(dialog().querySelector('[data-action="save"]') as HTMLElement).click()
  await flushPromises()
}

beforeEach(() => {
  calls = spyCalls()
  warning = spyWarning()
})

afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

describe('available count', () => {
  it('is asked once type, difficulty and specialty are known; 简单 (0) counts', async () => {
    await openDialog()
    await choose('spName', '选择题')
    expect(calls.getQuestionCount).not.toHaveBeenCalled()
    await choose('quLevel', '简单')
    expect(calls.getQuestionCount).toHaveBeenLastCalledWith({
      taskSpecialty: '计算机应用',
      pointIds: [],
      spName: '选择题',
      quLevel: 0,
      keyword: [],
    })
    expect(available()).toBe('6')
  })

  it('shows the answer to the newest conditions when an older one arrives late', async () => {
    const late = deferred<number>()
    await openDialog()
    await choose('spName', '选择题')
    calls.getQuestionCount.mockReturnValueOnce(late.promise).mockResolvedValueOnce(4)
    await choose('quLevel', '一般')
    await choose('quLevel', '困难')
    expect(available()).toBe('4')
    late.resolve(99)
    await flushPromises()
    expect(available()).toBe('4')
  })
})

describe('saving', () => {
  it.each([
    ['more questions than available', 6, '8', '试题数量不能超过可用题目数量'],
    ['no question available', 0, '0', '当前条件下没有可用的试题，请调整条件后再试'],
  ])('refuses %s', async (_case, count, asked, text) => {
    calls.getQuestionCount.mockResolvedValue(count)
    await openDialog()
    await checkPoint('网络基础')
    await choose('spName', '选择题')
    await choose('quLevel', '全部')
    await typeNumber('quNumbers', asked)
    await typeNumber('quScores', '2')
    await save()
    expect(warning).toHaveBeenCalledWith(text)
    expect(calls.createScheme).not.toHaveBeenCalled()
  })

  it('sends the chosen points and keywords joined by ","', async () => {
    await openDialog()
    await checkPoint('电子表格')
    await checkPoint('网络基础')
    await choose('spName', '操作题')
    await choose('quLevel', '简单')
    await choose('keyword', '函数')
    await choose('keyword', '图表')
    await typeNumber('quNumbers', '5')
    await typeNumber('quScores', '2')
    expect(shown('subtotalScore')).toBe('10')
    await save()
    expect(warning).not.toHaveBeenCalled()
    expect(calls.createScheme).toHaveBeenCalledWith(
      expect.objectContaining({
        taskId: 'T101',
        taskSpecialty: '计算机应用',
        spName: '操作题',
        quLevel: 0,
        pointNames: '3,7',
        keywords: '函数,图表',
        quNumbers: 5,
        quScores: 2,
      }),
    )
  })
})

describe('viewing', () => {
  it('shows the scheme read-only and counts for it', async () => {
    await openDialog({ schemeId: 9, spName: '选择题', quLevel: '0', keywords: '函数', pointNames: '3,7', quNumbers: 5, quScores: 2 })
    expect(dialog().querySelector('.el-dialog__title, .console-dialog__header')?.textContent).toContain('修改试卷方案')
    expect((dialog().querySelector('[data-action="save"]') as HTMLButtonElement).disabled).toBe(true)
    expect(shown('subtotalScore')).toBe('10')
    expect(calls.getQuestionCount).toHaveBeenLastCalledWith(expect.objectContaining({ pointIds: ['3', '7'], quLevel: 0, keyword: ['函数'] }))
    const checked = [...dialog().querySelectorAll<HTMLInputElement>('.el-tree input[type="checkbox"]')].filter((box) => box.checked)
    expect(checked).toHaveLength(2)
    expect(field('quNumbers').querySelector('input')?.disabled).toBe(true)
  })
})

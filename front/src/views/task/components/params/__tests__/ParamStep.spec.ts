// The parameters step: shown only once the stored parameters are known, saved only on a teacher's
// change, one save at a time ending with the newest form, failures shown and reloaded, and the
// proctor password kept out of the console and the browser's storage.

import { flushPromises, mount } from '@vue/test-utils'
import { ElMessage } from 'element-plus'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { ParamRecord } from '@/api/exam/param'
import { ParamApi } from '@/api/exam/param'
import { ServerReplyError } from '@/config/axios'

import ParamStep from '../ParamStep.vue'

const STORED: Partial<ParamRecord> = {
  taskId: 'T101',
  isExamPassword: '0',
  isSession: '1',
  examPassword: '8888',
  usb: '1',
  saveGrades: '0',
  isRepeat: '0',
  isAnswer: '1',
  isLook: '0',
  isConnect: '5',
  driver: 'D',
  directory: 'KSWJ',
  uploadTime: '3',
  isDel: '1',
}

/** A promise the test settles itself. */
function deferred<T>() {
  let resolve!: (value: T) => void
  let reject!: (reason: unknown) => void
  const promise = new Promise<T>((res, rej) => {
    resolve = res
    reject = rej
  })
  return { promise, resolve, reject }
}

function spyCalls() {
  return {
    getParam: vi.spyOn(ParamApi, 'getParam').mockResolvedValue({ ...STORED }),
    updateParam: vi.spyOn(ParamApi, 'updateParam').mockResolvedValue(true),
  }
}

let getParam: ReturnType<typeof spyCalls>['getParam']
let updateParam: ReturnType<typeof spyCalls>['updateParam']

function mountStep() {
  return mount(ParamStep, { props: { taskId: 'T101' }, attachTo: document.body })
}

type Step = ReturnType<typeof mountStep>

function item(wrapper: Step, field: string) {
  return wrapper.find(`[data-param="${field}"]`)
}

function sentBodies(): ParamRecord[] {
  return updateParam.mock.calls.map((call) => call[0])
}

async function typeInto(wrapper: Step, field: string, texts: string[]) {
  const input = item(wrapper, field).find('input')
  for (const value of texts) {
    ;(input.element as HTMLInputElement).value = value
    await input.trigger('input')
  }
}

beforeEach(() => {
  ;({ getParam, updateParam } = spyCalls())
})

afterEach(() => {
  vi.restoreAllMocks()
  localStorage.clear()
  sessionStorage.clear()
  document.body.innerHTML = ''
})

describe('opening', () => {
  it.each([
    ['stored parameters', { ...STORED }],
    ['a task without stored parameters', null],
    ['stored values that fit no control', { isExamPassword: '', usb: 'x', isConnect: 'abc', uploadTime: '0' }],
  ])('sends nothing for %s, and shows the form only after the load', async (_case, reply) => {
    const load = deferred<Partial<ParamRecord> | null>()
    getParam.mockReturnValueOnce(load.promise)
    const wrapper = mountStep()
    await flushPromises()
    expect(getParam).toHaveBeenCalledWith('T101')
    expect(wrapper.find('form').exists()).toBe(false)

    load.resolve(reply)
    await flushPromises()
    expect(item(wrapper, 'usb').exists()).toBe(true)
    expect(updateParam).not.toHaveBeenCalled()
  })

  it('shows the stored values in both tabs', async () => {
    const wrapper = mountStep()
    await flushPromises()
    expect(wrapper.findAll('.el-tabs__item').map((tab) => tab.text())).toEqual(['通用参数', '试卷答题文件'])
    expect(item(wrapper, 'isExamPassword').find('.el-switch').classes()).toContain('is-checked')
    expect(item(wrapper, 'usb').find('.el-switch').classes()).not.toContain('is-checked')
    expect((item(wrapper, 'directory').find('input').element as HTMLInputElement).value).toBe('KSWJ')
    expect(item(wrapper, 'driver').find('.is-checked input').attributes('value')).toBe('D')
  })

  it('keeps the form hidden when the load fails, says so, and never sends blanks', async () => {
    const error = vi.spyOn(ElMessage, 'error').mockImplementation(() => ({ close: () => undefined }) as never)
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    getParam.mockRejectedValueOnce(new ServerReplyError('error', 500, '任务不存在'))
    const wrapper = mountStep()
    await flushPromises()
    expect(error).toHaveBeenCalledWith('获取参数失败：任务不存在')
    expect(wrapper.find('form').exists()).toBe(false)
    expect(updateParam).not.toHaveBeenCalled()

    await wrapper.find('.el-empty button').trigger('click')
    await flushPromises()
    expect(item(wrapper, 'usb').exists()).toBe(true)
  })
})

describe('saving', () => {
  it('sends the whole form on a switch change', async () => {
    const wrapper = mountStep()
    await flushPromises()
    await item(wrapper, 'usb').find('.el-switch').trigger('click')
    await flushPromises()
    expect(sentBodies()).toEqual([{ ...STORED, usb: '0' }])
  })

  it('否 for the password check hides the password and sends it empty', async () => {
    const wrapper = mountStep()
    await flushPromises()
    await item(wrapper, 'isExamPassword').find('.el-switch').trigger('click')
    await flushPromises()
    expect(sentBodies()).toEqual([{ ...STORED, isExamPassword: '1', examPassword: '' }])
    expect(item(wrapper, 'examPassword').exists()).toBe(false)
  })

  it('keeps one save on its way and then sends the newest form: "abcd" is what is stored', async () => {
    const first = deferred<unknown>()
    updateParam.mockReturnValueOnce(first.promise)
    const wrapper = mountStep()
    await flushPromises()
    await typeInto(wrapper, 'directory', ['a', 'ab', 'abc', 'abcd'])
    await flushPromises()
    expect(sentBodies().map((body) => body.directory)).toEqual(['a'])

    first.resolve(true)
    await flushPromises()
    expect(sentBodies().map((body) => body.directory)).toEqual(['a', 'abcd'])
  })

  it('shows a failed save and shows the stored parameters again', async () => {
    const error = vi.spyOn(ElMessage, 'error').mockImplementation(() => ({ close: () => undefined }) as never)
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    updateParam.mockRejectedValueOnce(new ServerReplyError('error', 400, '上传间隔不能小于1'))
    const wrapper = mountStep()
    await flushPromises()
    await typeInto(wrapper, 'directory', ['KSWJ2'])
    await flushPromises()
    expect(error).toHaveBeenCalledWith('参数保存失败：上传间隔不能小于1')
    expect(getParam).toHaveBeenCalledTimes(2)
    expect((item(wrapper, 'directory').find('input').element as HTMLInputElement).value).toBe('KSWJ')
  })
})

describe('proctor password', () => {
  it('is typed into a masked input and reaches neither the console nor the browser storage', async () => {
    const logged = (['log', 'info', 'warn', 'error', 'debug'] as const).map((level) =>
      vi.spyOn(console, level).mockImplementation(() => undefined),
    )
    updateParam.mockRejectedValueOnce(new Error('offline'))
    vi.spyOn(ElMessage, 'error').mockImplementation(() => ({ close: () => undefined }) as never)
    const wrapper = mountStep()
    await flushPromises()
    const input = item(wrapper, 'examPassword').find('input')
    expect(input.attributes('type')).toBe('password')
    expect(input.attributes('autocomplete')).toBe('new-password')

    await typeInto(wrapper, 'examPassword', ['S3cret-7'])
    await flushPromises()
    expect(sentBodies()[0]?.examPassword).toBe('S3cret-7')
    const written = logged.flatMap((spy) => spy.mock.calls.flat().map((part) => JSON.stringify(part) ?? ''))
    expect(written.some((line) => line.includes('S3cret-7'))).toBe(false)
    const stored = [localStorage, sessionStorage].flatMap((storage) =>
      Object.keys(storage).map((key) => storage.getItem(key) ?? ''),
    )
    expect(stored.some((value) => value.includes('S3cret-7'))).toBe(false)
  })
})

// The wizard opens at its first step each time, with new step pages.

import { flushPromises, mount } from '@vue/test-utils'
import { ElMessage } from 'element-plus'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'

import { ParamApi } from '@/api/exam/param'

import TaskWizard from '../TaskWizard.vue'

let created = 0
function page(name: string) {
  return defineComponent({
    props: { taskId: { type: [String, Number], default: undefined } },
    setup: (props) => {
      created += 1
      return () => h('div', { 'data-page': name }, `${name}:${String(props.taskId)}`)
    },
  })
}

vi.mock('../wizardSteps', () => ({
  WIZARD_STEPS: [
    { title: '试卷方案', page: page('schemes') },
    { title: '参数设置', page: page('params') },
    { title: '考场设置', page: page('sessions'), guarded: true },
  ],
  SESSION_STEP_REFUSED: '无法进入考场设置步骤',
}))

afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

function shownPage(): string | null | undefined {
  return document.querySelector('[data-page]')?.getAttribute('data-page')
}

describe('task wizard', () => {
  it('starts at the first step on every opening, with new pages', async () => {
    const wrapper = mount(TaskWizard, {
      props: { modelValue: true, task: { taskId: 'T101', taskSpecialty: '计算机应用' } },
      attachTo: document.body,
      global: { stubs: { Icon: true } },
    })
    await flushPromises()
    expect(document.querySelector('.el-dialog')?.classList).toContain('task-wizard')
    expect(document.querySelector('.el-dialog__header, .console-dialog__header')?.textContent).toContain('修改试卷任务')
    expect([...document.querySelectorAll('[data-step]')].map((step) => step.textContent)).toEqual(['试卷方案', '参数设置', '考场设置'])
    expect(shownPage()).toBe('schemes')

    ;(document.querySelector('[data-step="参数设置"]') as HTMLElement).click()
    await flushPromises()
    expect(shownPage()).toBe('params')
    expect(document.querySelector('[data-page]')?.textContent).toBe('params:T101')

    await wrapper.setProps({ modelValue: false })
    await flushPromises()
    const before = created
    await wrapper.setProps({ modelValue: true })
    await flushPromises()
    expect(shownPage()).toBe('schemes')
    expect(created).toBeGreaterThan(before)
  })

  it('opens through open(row) for the row of a list', async () => {
    const wrapper = mount(TaskWizard, { props: { variant: { taskType: '0' } }, attachTo: document.body, global: { stubs: { Icon: true } } })
    await flushPromises()
    expect(document.querySelector('[data-page]')).toBeNull()
    ;(wrapper.vm as unknown as { open: (row: object) => void }).open({ taskId: 'T102', taskSpecialty: '计算机应用' })
    await flushPromises()
    expect(document.querySelector('[data-page]')?.textContent).toBe('schemes:T102')
  })

  it.each([
    ['200', 'sessions', undefined],
    ['请先在参数设置中启用考场设置', 'schemes', '请先在参数设置中启用考场设置'],
    ['', 'schemes', '无法进入考场设置步骤'],
  ])('opens 考场设置 only when the check answers "200" (answer %j)', async (reply, shown, error) => {
    const fetch = vi.spyOn(ParamApi, 'fetch').mockResolvedValue(reply)
    const toast = vi.spyOn(ElMessage, 'error').mockImplementation(() => ({ close: () => undefined }) as never)
    mount(TaskWizard, { props: { modelValue: true, task: { taskId: 'T101' } }, attachTo: document.body, global: { stubs: { Icon: true } } })
    await flushPromises()
    ;(document.querySelector('[data-step="考场设置"]') as HTMLElement).click()
    await flushPromises()
    expect(fetch).toHaveBeenCalledWith('T101')
    expect(shownPage()).toBe(shown)
    if (error) expect(toast).toHaveBeenCalledWith(error)
    else expect(toast).not.toHaveBeenCalled()
  })
})

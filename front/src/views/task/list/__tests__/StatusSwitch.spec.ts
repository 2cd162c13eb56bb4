import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'

import { message } from '@/hooks/web/useMessage'

import StatusSwitch from '../StatusSwitch.vue'

afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

function mountSwitch(status: unknown, update: (status: string) => Promise<unknown>) {
  return mount(StatusSwitch, { props: { status, update }, attachTo: document.body })
}

const checked = (wrapper: ReturnType<typeof mountSwitch>) => wrapper.find('.el-switch').classes().includes('is-checked')

describe('StatusSwitch', () => {
  it.each([
    ['0', true],
    ['1', false],
    [0, true],
    [undefined, false],
    ['', false],
  ])('status %j shows %s and calls nothing on render', async (status, on) => {
    const update = vi.fn(() => Promise.resolve())
    const wrapper = mountSwitch(status, update)
    await flushPromises()
    expect(checked(wrapper)).toBe(on)
    expect(update).not.toHaveBeenCalled()
  })

  it('a toggle sends the other status, says so and reports it', async () => {
    const success = vi.spyOn(message, 'success').mockImplementation(() => ({ close: () => undefined }) as never)
    const update = vi.fn(() => Promise.resolve())
    const wrapper = mountSwitch('0', update)
    await wrapper.find('.el-switch').trigger('click')
    await flushPromises()
    expect(update).toHaveBeenCalledWith('1')
    expect(success).toHaveBeenCalledWith('已停用')
    expect(wrapper.emitted('changed')).toEqual([['1']])
  })

  it('a failed toggle says 状态更新失败 and leaves the switch', async () => {
    const error = vi.spyOn(message, 'error').mockImplementation(() => ({ close: () => undefined }) as never)
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const wrapper = mountSwitch('1', () => Promise.reject(new Error('数据库忙')))
    await wrapper.find('.el-switch').trigger('click')
    await flushPromises()
    expect(error).toHaveBeenCalledWith('状态更新失败')
    expect(checked(wrapper)).toBe(false)
    expect(wrapper.emitted('changed')).toBeUndefined()
  })
})

import { flushPromises, mount } from '@vue/test-utils'
import VueDOMPurifyHTML from 'vue-dompurify-html'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'

import Dialog from '../index.vue'

let shim: HostShim

beforeEach(() => {
  // Only the countdown's clock: the shim answers through real timers.
  vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] })
  localStorage.clear()
  localStorage.setItem('process', '<span>1、QQ.exe</span><br><span>2、Notepad.exe</span><img src=x onerror="alert(1)">')
  localStorage.setItem('processNumber', '2')
  shim = installHostShim({
    label: 'dialog',
    currentWindow: { visible: false, alwaysOnTop: false },
  })
})
afterEach(() => {
  uninstallHostShim()
  vi.useRealTimers()
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

function mountDialog() {
  return mount(Dialog, { global: { plugins: [VueDOMPurifyHTML] }, attachTo: document.body })
}

describe('the dialog window', () => {
  it('lists the stored programs, sanitised, with their number', async () => {
    const wrapper = mountDialog()
    expect(wrapper.text()).toContain('请关闭 Windows 任务栏中下列正在运行的2个程序，再执行本操作！')
    const list = wrapper.get('.dialog-window__list')
    expect(list.findAll('span').map((span) => span.text())).toEqual(['1、QQ.exe', '2、Notepad.exe'])
    expect(list.html()).not.toContain('onerror')
    expect(wrapper.get('.dialog-window__title').text()).toBe('提示')
  })

  it('shows itself on top and closes itself after the countdown, about 21 s', async () => {
    const wrapper = mountDialog()
    await flushPromises()
    expect(shim.windows.get('dialog')).toMatchObject({ visible: true, alwaysOnTop: true })
    expect(wrapper.get('.dialog-window__countdown').text()).toBe('20秒后自动关闭')

    await vi.advanceTimersByTimeAsync(5000)
    expect(wrapper.get('.dialog-window__countdown').text()).toBe('15秒后自动关闭')
    await vi.advanceTimersByTimeAsync(15000)
    expect(wrapper.get('.dialog-window__countdown').text()).toBe('0秒后自动关闭')
    expect(shim.windows.get('dialog')).toBeDefined()
    await vi.advanceTimersByTimeAsync(1000)
    await shim.idle()
    expect(shim.windows.get('dialog')).toBeUndefined()
  })

  it.each(['.dialog-window__ok', '.dialog-window__cancel', '.dialog-window__x'])(
    '%s stops the countdown and closes the window',
    async (button) => {
      const wrapper = mountDialog()
      await wrapper.get(button).trigger('click')
      await shim.idle()
      expect(shim.windows.get('dialog')).toBeUndefined()
      await vi.advanceTimersByTimeAsync(3000)
      expect(wrapper.get('.dialog-window__countdown').text()).toBe('20秒后自动关闭')
    },
  )
})

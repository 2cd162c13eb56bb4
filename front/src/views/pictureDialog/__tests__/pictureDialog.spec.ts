import { mount } from '@vue/test-utils'
import { nextTick } from 'vue'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'

import PictureDialog from '../index.vue'

let shim: HostShim

beforeEach(() => {
  localStorage.clear()
  shim = installHostShim({ label: 'pictureDialog' })
})
afterEach(() => {
  uninstallHostShim()
  document.body.innerHTML = ''
})

function mountPicture() {
  const wrapper = mount(PictureDialog, { attachTo: document.body })
  const image = wrapper.get('img')
  const style = () => (image.element as HTMLImageElement).style
  return { wrapper, image, style }
}

const wheel = (deltaY: number) => new WheelEvent('wheel', { deltaY, bubbles: true, cancelable: true })

describe('the picture window', () => {
  it('shows the stored title and picture, or 提示 without a title', () => {
    localStorage.setItem('dialogTitle', '样张1')
    localStorage.setItem('dialogUrl', 'http://127.0.0.1:48080/materials/photo.png')
    const { wrapper, image, style } = mountPicture()
    expect(wrapper.get('.picture-window__header').text()).toBe('样张1')
    expect(image.attributes('src')).toBe('http://127.0.0.1:48080/materials/photo.png')
    expect(style().transform).toBe('translate(0px, 0px) scale(1)')
    expect(style().transition).toBe('transform 0.3s ease-out')
    wrapper.unmount()
    localStorage.removeItem('dialogTitle')
    expect(mountPicture().wrapper.get('.picture-window__header').text()).toBe('提示')
  })

  it('zooms with the wheel, never below 0.1, and suppresses page scrolling', async () => {
    const { image, style } = mountPicture()
    const up = wheel(-100)
    image.element.dispatchEvent(up)
    await image.trigger('wheel', { deltaY: -100 })
    expect(up.defaultPrevented).toBe(true)
    expect(style().transform).toBe('translate(0px, 0px) scale(1.2)')
    for (let i = 0; i < 14; i++) await image.trigger('wheel', { deltaY: 100 })
    expect(style().transform).toBe('translate(0px, 0px) scale(0.1)')
  })

  it('follows the mouse while pressed, without transition, until released anywhere', async () => {
    const { image, style } = mountPicture()
    await image.trigger('mousedown', { clientX: 100, clientY: 100 })
    document.dispatchEvent(new MouseEvent('mousemove', { clientX: 130, clientY: 90 }))
    await nextTick()
    expect(style().transition).toBe('none')
    expect(style().transform).toBe('translate(30px, -10px) scale(1)')
    document.dispatchEvent(new MouseEvent('mouseup', { clientX: 130, clientY: 90 }))
    document.dispatchEvent(new MouseEvent('mousemove', { clientX: 500, clientY: 500 }))
    await image.trigger('mousedown', { clientX: 0, clientY: 0 })
    document.dispatchEvent(new MouseEvent('mousemove', { clientX: 10, clientY: 10 }))
    document.dispatchEvent(new MouseEvent('mouseup'))
    await nextTick()
    // The second drag starts from the first one's offset.
    expect(style().transform).toBe('translate(40px, 0px) scale(1)')
    expect(style().transition).toBe('transform 0.3s ease-out')
  })

  it('resets position and scale with 还原 and closes with 关闭', async () => {
    const { wrapper, image, style } = mountPicture()
    await image.trigger('wheel', { deltaY: -100 })
    await image.trigger('mousedown', { clientX: 0, clientY: 0 })
    document.dispatchEvent(new MouseEvent('mousemove', { clientX: 50, clientY: 60 }))
    document.dispatchEvent(new MouseEvent('mouseup'))
    await wrapper.get('.picture-window__reset').trigger('click')
    expect(style().transform).toBe('translate(0px, 0px) scale(1)')
    expect(style().transition).toBe('transform 0.3s ease-out')
    await wrapper.get('.picture-window__close').trigger('click')
    await shim.idle()
    expect(shim.windows.get('pictureDialog')).toBeUndefined()
  })
})

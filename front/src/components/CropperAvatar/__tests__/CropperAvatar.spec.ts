import { mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'

const feedback = vi.hoisted(() => ({
  ElMessage: { success: vi.fn(), error: vi.fn(), info: vi.fn(), warning: vi.fn() },
  ElNotification: {},
  ElMessageBox: {},
}))
vi.mock('@/plugins/elementFeedback', () => feedback)

import { CropperAvatar, CropperModal } from '..'
import { sourceOf } from '../src/avatarUpload'

describe('CropperAvatar', () => {
  it('shows the value, else the default picture, and the button text', () => {
    const given = mount(CropperAvatar, { props: { value: 'http://files.test/me.png', btnText: '更换头像' } })
    expect(given.find('img').attributes('src')).toBe('http://files.test/me.png')
    expect(given.find('[data-action="open-button"]').text()).toBe('更换头像')
    const empty = mount(CropperAvatar, { props: { showBtn: false } })
    expect(empty.find('img').attributes('src')).toMatch(/defaultAvatar/)
    expect(empty.find('[data-action="open-button"]').exists()).toBe(false)
  })

  it('takes the uploaded source when the crop dialog reports an upload', async () => {
    const wrapper = mount(CropperAvatar, { props: { value: '' } })
    const uploaded = { source: 'http://files.test/new.png', data: new Blob(['x']), filename: 'new.png' }
    wrapper.findComponent(CropperModal).vm.$emit('uploadSuccess', uploaded)
    await wrapper.vm.$nextTick()
    expect(wrapper.emitted('update:value')).toEqual([['http://files.test/new.png']])
    expect(wrapper.emitted('change')).toEqual([[uploaded]])
    expect(wrapper.find('img').attributes('src')).toBe('http://files.test/new.png')
    expect(feedback.ElMessage.success).toHaveBeenCalledWith('cropper.uploadSuccess')
  })
})

describe('sourceOf', () => {
  it.each([
    ['http://files.test/a.png', 'http://files.test/a.png'],
    [{ code: 0, data: 'http://files.test/b.png' }, 'http://files.test/b.png'],
    [true, 'data:image/png;base64,AA'],
    [undefined, 'data:image/png;base64,AA'],
    ['', 'data:image/png;base64,AA'],
  ])('%j → %s', (reply, source) => {
    expect(sourceOf(reply, 'data:image/png;base64,AA')).toBe(source)
  })
})

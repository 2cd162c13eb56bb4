import { flushPromises, mount } from '@vue/test-utils'
import type { VueWrapper } from '@vue/test-utils'
import type { Component } from 'vue'
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'

const feedback = vi.hoisted(() => ({
  ElMessage: { success: vi.fn(), error: vi.fn(), info: vi.fn(), warning: vi.fn() },
  ElNotification: { success: vi.fn(), error: vi.fn(), info: vi.fn(), warning: vi.fn() },
  ElMessageBox: {},
}))
vi.mock('@/plugins/elementFeedback', () => feedback)

// The file service: stores every file except one named "broken…", whose upload fails.
const uploadFile = vi.hoisted(() => vi.fn())
vi.mock('@/api/infra/file', () => ({ uploadFile, FILE_UPLOAD_PATH: '/infra/file/upload' }))

import { storeFile, UploadFile, UploadImgs, UploadRejectedError } from '..'

const MB = 1024 * 1024
const picture = (name: string, size = 1024) => new File([new Uint8Array(size)], name, { type: 'image/png' })
const document_ = (name: string, size = 1024) => new File([new Uint8Array(size)], name, { type: 'application/pdf' })

beforeAll(() => {
  // The picture list previews a chosen file by an object address, which jsdom does not make.
  URL.createObjectURL ??= () => 'blob:preview'
  URL.revokeObjectURL ??= () => {}
})

beforeEach(() => {
  vi.clearAllMocks()
  uploadFile.mockImplementation(async (_file: File, name: string) => {
    if (name.startsWith('broken')) throw new Error('error')
    return { code: 0, msg: '', data: `http://files.test/${name}` }
  })
})

async function select(wrapper: VueWrapper, files: File[]): Promise<void> {
  const input = wrapper.find('input[type="file"]')
  Object.defineProperty(input.element, 'files', { value: files, configurable: true })
  await input.trigger('change')
  await flushPromises()
}

/** Mounts a widget whose value follows its updates, as a parent with v-model would keep it. */
function mountWithModel<T>(component: Component, modelValue: T, props: Record<string, unknown> = {}) {
  const wrapper: VueWrapper = mount(component, {
    props: {
      modelValue,
      ...props,
      'onUpdate:modelValue': (next: T) => wrapper.setProps({ modelValue: next }),
    },
  })
  return wrapper
}

describe('UploadImgs', () => {
  it('one oversize and one failing picture: the stored one is appended once, the others reported', async () => {
    const wrapper = mountWithModel(UploadImgs, ['http://files.test/old.png'])

    await select(wrapper, [picture('a.png'), picture('big.png', 6 * MB), picture('broken.png')])
    await vi.waitFor(() => expect(wrapper.emitted('update:modelValue')).toHaveLength(1))

    expect(wrapper.emitted('update:modelValue')).toEqual([[['http://files.test/old.png', 'http://files.test/a.png']]])
    expect(feedback.ElNotification.warning).toHaveBeenCalledWith({
      title: '温馨提示',
      message: '上传图片大小不能超过 5M！',
    })
    expect(feedback.ElNotification.error).toHaveBeenCalledTimes(1)
    expect(feedback.ElNotification.error.mock.calls[0]?.[0].message).toContain('图片上传失败，请您重新上传！')
    expect(feedback.ElNotification.error.mock.calls[0]?.[0].message).toContain('broken.png')
    expect(uploadFile).toHaveBeenCalledTimes(2)

    // The count of files on their way went back to zero: the next selection finishes on its own.
    await select(wrapper, [picture('c.png')])
    await vi.waitFor(() => expect(wrapper.emitted('update:modelValue')).toHaveLength(2))
    expect((wrapper.props() as { modelValue: unknown }).modelValue).toEqual(['http://files.test/old.png', 'http://files.test/a.png', 'http://files.test/c.png'])
  })

  it('a selection whose every file fails changes nothing and is reported once', async () => {
    const wrapper = mount(UploadImgs, { props: { modelValue: [] } })
    await select(wrapper, [picture('broken-1.png'), picture('broken-2.png')])
    await vi.waitFor(() => expect(feedback.ElNotification.error).toHaveBeenCalledTimes(1))
    expect(wrapper.emitted('update:modelValue')).toBeUndefined()
  })

  it('refuses a wrong type with the format warning', async () => {
    const wrapper = mount(UploadImgs, { props: { modelValue: [] } })
    await select(wrapper, [new File(['x'], 'notes.txt', { type: 'text/plain' })])
    expect(feedback.ElNotification.warning).toHaveBeenCalledWith({ title: '温馨提示', message: '上传图片不符合所需的格式！' })
    expect(uploadFile).not.toHaveBeenCalled()
  })

  it('more than the limit: the limit warning, nothing sent', async () => {
    const wrapper = mount(UploadImgs, { props: { modelValue: [], limit: 2 } })
    await select(wrapper, [picture('a.png'), picture('b.png'), picture('c.png')])
    expect(feedback.ElNotification.warning).toHaveBeenCalledWith({
      title: '温馨提示',
      message: '当前最多只能上传 2 张图片，请移除后上传！',
    })
    expect(uploadFile).not.toHaveBeenCalled()
  })
})

describe('UploadFile', () => {
  it('one oversize and one failing file: the stored one is appended once to the text value', async () => {
    const wrapper = mount(UploadFile, { props: { modelValue: 'http://files.test/old.pdf' } })
    await select(wrapper, [document_('a.pdf'), document_('big.pdf', 6 * MB), document_('broken.pdf')])
    await vi.waitFor(() => expect(wrapper.emitted('update:modelValue')).toHaveLength(1))
    expect(wrapper.emitted('update:modelValue')).toEqual([['http://files.test/old.pdf,http://files.test/a.pdf']])
    expect(feedback.ElMessage.error).toHaveBeenCalledWith('上传文件大小不能超过5MB!')
    expect(feedback.ElMessage.error).toHaveBeenCalledWith(expect.stringContaining('导入数据失败，请您重新上传！'))
    expect(feedback.ElMessage.info).toHaveBeenCalledWith('正在上传文件，请稍候...')
  })

  it('a list value stays a list; a wrong format is refused', async () => {
    const wrapper = mount(UploadFile, { props: { modelValue: [] as string[] } })
    await select(wrapper, [new File(['x'], 'photo.png', { type: 'image/png' }), document_('b.pdf')])
    await vi.waitFor(() => expect(wrapper.emitted('update:modelValue')).toHaveLength(1))
    expect(wrapper.emitted('update:modelValue')).toEqual([[['http://files.test/b.pdf']]])
    expect(feedback.ElMessage.error).toHaveBeenCalledWith('文件格式不正确, 请上传doc/xls/ppt/txt/pdf格式!')
  })
})

describe('storeFile', () => {
  it.each([
    [{ code: 0, msg: '', data: 'http://files.test/x.png' }, 'http://files.test/x.png'],
    [{ data: 'http://files.test/y.png' }, 'http://files.test/y.png'],
  ])('%j gives the address', async (envelope, address) => {
    uploadFile.mockResolvedValueOnce(envelope)
    await expect(storeFile(picture('x.png'))).resolves.toBe(address)
  })

  it.each([[{ code: 0, msg: '', data: '' }], [{ code: 0, msg: '', data: null }], [{ code: 1, msg: '太大', data: 'x' }]])(
    '%j fails with the envelope',
    async (envelope) => {
      uploadFile.mockResolvedValueOnce(envelope)
      const failure = await storeFile(picture('x.png')).catch((error: unknown) => error)
      expect(failure).toBeInstanceOf(UploadRejectedError)
      expect((failure as UploadRejectedError).envelope).toEqual(envelope)
    },
  )
})

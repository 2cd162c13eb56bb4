import { ElMessage } from 'element-plus'
import { afterEach, describe, expect, it, vi } from 'vitest'

import type { CrudFormDescriptor } from '@/components/CrudList/types'

import { useCrudForm } from '../useCrudForm'

interface Post {
  id?: number
  name: string
  status: number
}

function descriptorOf(get: () => Promise<Post>): CrudFormDescriptor<Post> {
  return {
    api: { get, create: vi.fn().mockResolvedValue(9), update: vi.fn().mockResolvedValue(true) },
    initial: () => ({ id: undefined, name: '', status: 0 }),
    fields: [],
  }
}

afterEach(() => {
  vi.restoreAllMocks()
})

describe('useCrudForm', () => {
  it('opens an update with the record read by id, titled 编辑', async () => {
    const get = vi.fn().mockResolvedValue({ id: 5, name: '服务器上的名字', status: 1 })
    const form = useCrudForm(descriptorOf(get), { onSuccess: vi.fn() })
    await form.open('update', 5)
    expect(get).toHaveBeenCalledWith(5)
    expect(form.dialogVisible.value).toBe(true)
    expect(form.formType.value).toBe('update')
    expect(form.formData.value).toEqual({ id: 5, name: '服务器上的名字', status: 1 })
    expect(form.formLoading.value).toBe(false)
  })

  it('closes again when the record cannot be read, so no empty record can be saved over it', async () => {
    const form = useCrudForm(descriptorOf(vi.fn().mockRejectedValue(new Error('gone'))), { onSuccess: vi.fn() })
    await expect(form.open('update', 5)).rejects.toThrow('gone')
    expect(form.dialogVisible.value).toBe(false)
    expect(form.formLoading.value).toBe(false)
  })

  it('starts a new record from the initial values on every opening', async () => {
    const form = useCrudForm(descriptorOf(vi.fn()), { onSuccess: vi.fn() })
    await form.open('create')
    form.formData.value.name = '输入过的'
    await form.open('create')
    expect(form.formData.value).toEqual({ id: undefined, name: '', status: 0 })
  })

  it('saves a valid record, reports, closes and tells the list; a failed save keeps it open', async () => {
    const success = vi.spyOn(ElMessage, 'success').mockImplementation(() => ({ close: vi.fn() }) as never)
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const onSuccess = vi.fn()
    const descriptor = descriptorOf(vi.fn())
    const form = useCrudForm(descriptor, { onSuccess })
    await form.open('create')
    form.formRef.value = { validate: () => Promise.resolve(true), resetFields: vi.fn(), clearValidate: vi.fn() } as never

    vi.mocked(descriptor.api.create).mockRejectedValueOnce(new Error('error'))
    await form.submitForm()
    expect(form.dialogVisible.value).toBe(true)
    expect(onSuccess).not.toHaveBeenCalled()

    await form.submitForm()
    expect(success).toHaveBeenCalledTimes(1)
    expect(form.dialogVisible.value).toBe(false)
    expect(onSuccess).toHaveBeenCalledTimes(1)
  })

  it('sends one request for further confirms while the first is validated or saved', async () => {
    vi.spyOn(ElMessage, 'success').mockImplementation(() => ({ close: vi.fn() }) as never)
    const descriptor = descriptorOf(vi.fn())
    let answer: (id: number) => void = () => undefined
    vi.mocked(descriptor.api.create).mockImplementation(() => new Promise((resolve) => (answer = resolve)))
    const form = useCrudForm(descriptor, { onSuccess: vi.fn() })
    await form.open('create')
    form.formRef.value = { validate: () => Promise.resolve(true), resetFields: vi.fn(), clearValidate: vi.fn() } as never

    const first = form.submitForm()
    const whileValidating = form.submitForm()
    await vi.waitFor(() => expect(descriptor.api.create).toHaveBeenCalledTimes(1))
    await form.submitForm() // while the request is out
    answer(9)
    await Promise.all([first, whileValidating])
    expect(descriptor.api.create).toHaveBeenCalledTimes(1)

    // The guard lifts once the save has ended: the next confirm is sent again.
    await form.open('create')
    const third = form.submitForm()
    await vi.waitFor(() => expect(descriptor.api.create).toHaveBeenCalledTimes(2))
    answer(10)
    await third
  })

  it('sends nothing when the rules fail', async () => {
    const descriptor = descriptorOf(vi.fn())
    const form = useCrudForm(descriptor, { onSuccess: vi.fn() })
    await form.open('create')
    form.formRef.value = { validate: () => Promise.reject(new Error('invalid')), resetFields: vi.fn(), clearValidate: vi.fn() } as never
    await form.submitForm()
    expect(descriptor.api.create).not.toHaveBeenCalled()
    expect(form.dialogVisible.value).toBe(true)
  })
})

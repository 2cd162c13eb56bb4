import { describe, expect, it, vi } from 'vitest'

import { useSettingsForm } from '../useSettingsForm'

const message = vi.hoisted(() => ({ success: vi.fn() }))
vi.mock('@/hooks/web/useMessage', () => ({ useMessage: () => message }))

function settings(overrides: { write?: () => Promise<unknown>; validate?: () => Promise<boolean> } = {}) {
  let stored = { days: 3 }
  const read = vi.fn(async () => ({ ...stored }))
  const write = vi.fn(overrides.write ?? (async (record: { days: number }) => (stored = { ...record })))
  const form = useSettingsForm({ initial: { days: 0 }, read, write, label: '测试配置', validate: overrides.validate })
  return { form, read, write }
}

describe('useSettingsForm', () => {
  it('shows the stored record, saves the whole form and reads it again', async () => {
    message.success.mockClear()
    const { form, read, write } = settings()
    expect(form.formData.value).toEqual({ days: 0 })
    await form.load()
    expect(form.formData.value).toEqual({ days: 3 })
    form.formData.value.days = 7
    await form.save()
    expect(write).toHaveBeenCalledWith({ days: 7 })
    expect(message.success).toHaveBeenCalledTimes(1)
    expect(read).toHaveBeenCalledTimes(2)
    expect(form.loading.value).toBe(false)
  })

  it.each([
    ['a refused save keeps the choice and reads nothing', { write: () => Promise.reject(new Error('refused')) }, 1],
    ['a failed check sends nothing', { validate: async () => false }, 0],
  ])('%s', async (_name, overrides, writes) => {
    message.success.mockClear()
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const { form, read, write } = settings(overrides)
    await form.load()
    form.formData.value.days = 9
    await form.save()
    expect(write).toHaveBeenCalledTimes(writes)
    expect(read).toHaveBeenCalledTimes(1)
    expect(form.formData.value).toEqual({ days: 9 })
    expect(message.success).not.toHaveBeenCalled()
    expect(form.loading.value).toBe(false)
  })
})

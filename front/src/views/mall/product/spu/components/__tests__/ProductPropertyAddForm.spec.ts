import { flushPromises, mount } from '@vue/test-utils'
import { ElButton, ElSelect } from 'element-plus'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import ProductPropertyAddForm from '../ProductPropertyAddForm.vue'
import type { PropertyAndValues } from '../skuBuilder'

const api = vi.hoisted(() => ({ getPropertySimpleList: vi.fn(), createProperty: vi.fn() }))
vi.mock('@/api/mall/product/property', () => api)
const message = vi.hoisted(() => ({ warning: vi.fn(), error: vi.fn(), success: vi.fn() }))
vi.mock('@/hooks/web/useMessage', () => ({ useMessage: () => message }))

/** Opens the dialog over `propertyList`, chooses `name` and presses 确定; resolves with the emitted lists. */
async function add(name: string, propertyList: PropertyAndValues[] = [{ id: 3, name: '版本', values: [] }]) {
  const wrapper = mount(ProductPropertyAddForm, { props: { propertyList }, attachTo: document.body })
  await wrapper.vm.open()
  await flushPromises()
  wrapper.findComponent(ElSelect).vm.$emit('update:modelValue', name)
  await flushPromises()
  await wrapper.findAllComponents(ElButton)[0]!.trigger('click')
  await flushPromises()
  return { wrapper, lists: (wrapper.emitted('update:propertyList') ?? []).map(([list]) => list as PropertyAndValues[]) }
}

beforeEach(() => {
  vi.clearAllMocks()
  api.getPropertySimpleList.mockResolvedValue([
    { id: 3, name: '版本' },
    { id: 4, name: '颜色' },
  ])
})
afterEach(() => {
  document.body.innerHTML = ''
})

describe('ProductPropertyAddForm', () => {
  it('refuses a property the product already has', async () => {
    const { lists, wrapper } = await add('版本')
    expect(message.error).toHaveBeenCalledWith('该属性已存在，请勿重复添加')
    expect(lists).toEqual([])
    expect(wrapper.emitted('success')).toBeUndefined()
  })

  it('appends a property the server knows with its id and no values, creating nothing', async () => {
    const { lists, wrapper } = await add('颜色')
    expect(lists.at(-1)).toEqual([
      { id: 3, name: '版本', values: [] },
      { id: 4, name: '颜色', values: [] },
    ])
    expect(api.createProperty).not.toHaveBeenCalled()
    expect(wrapper.emitted('success')).toHaveLength(1)
  })

  it('creates a property the server lacks and appends it with the new id', async () => {
    api.createProperty.mockResolvedValue(12)
    const { lists } = await add('装订方式')
    expect(api.createProperty).toHaveBeenCalledWith({ name: '装订方式' })
    expect(lists.at(-1)?.at(-1)).toEqual({ id: 12, name: '装订方式', values: [] })
  })

  it('sends nothing without a name', async () => {
    const { lists } = await add('')
    expect(lists).toEqual([])
    expect(api.createProperty).not.toHaveBeenCalled()
  })
})

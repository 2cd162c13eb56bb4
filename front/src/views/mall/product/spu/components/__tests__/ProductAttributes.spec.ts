import { flushPromises, mount } from '@vue/test-utils'
import { ElSelect } from 'element-plus'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { t } from '@/hooks/web/useI18n'

import ProductAttributes from '../ProductAttributes.vue'
import type { PropertyAndValues } from '../skuBuilder'

const api = vi.hoisted(() => ({
  getPropertyValueSimpleList: vi.fn(),
  createPropertyValue: vi.fn(),
}))
vi.mock('@/api/mall/product/property', () => api)
const message = vi.hoisted(() => ({ warning: vi.fn(), error: vi.fn(), success: vi.fn() }))
vi.mock('@/hooks/web/useMessage', () => ({ useMessage: () => message }))

const edition = (): PropertyAndValues[] => [{ id: 3, name: '版本', values: [{ id: 30, name: '学生版' }] }]

/** Opens the value input of the first property and confirms `text` as chosen in the select. */
async function confirm(text: string, propertyList = edition()) {
  const wrapper = mount(ProductAttributes, { props: { propertyList } })
  await wrapper.find('.product-attributes__add').trigger('click')
  await flushPromises()
  wrapper.findComponent(ElSelect).vm.$emit('change', text)
  await flushPromises()
  const lists = wrapper.emitted('update:propertyList') as PropertyAndValues[][][] | undefined
  return { wrapper, latest: lists?.at(-1)?.[0] }
}

beforeEach(() => {
  vi.clearAllMocks()
  api.getPropertyValueSimpleList.mockResolvedValue([
    { id: 30, name: '学生版' },
    { id: 31, name: '教师版' },
  ])
})

describe('ProductAttributes', () => {
  it('refuses a value the property already has', async () => {
    const { wrapper, latest } = await confirm('学生版')
    expect(message.warning).toHaveBeenCalledWith('已存在相同属性值，请重试')
    expect(latest).toBeUndefined()
    expect(wrapper.emitted('success')).toBeUndefined()
    expect(wrapper.findComponent(ElSelect).exists()).toBe(false)
  })

  it('adds a value the server knows with its id, without creating it', async () => {
    const { wrapper, latest } = await confirm('教师版')
    expect(latest?.[0]?.values).toEqual([
      { id: 30, name: '学生版' },
      { id: 31, name: '教师版' },
    ])
    expect(api.createPropertyValue).not.toHaveBeenCalled()
    expect(wrapper.emitted('success')).toHaveLength(1)
  })

  it('creates a new value on the server and adds it with the new id', async () => {
    api.createPropertyValue.mockResolvedValue(77)
    const { wrapper, latest } = await confirm('  典藏版 ')
    expect(api.createPropertyValue).toHaveBeenCalledWith({ propertyId: 3, name: '典藏版' })
    expect(latest?.[0]?.values?.at(-1)).toEqual({ id: 77, name: '典藏版' })
    expect(message.success).toHaveBeenCalledWith(t('common.createSuccess'))
    expect(wrapper.emitted('success')).toHaveLength(1)
  })

  it('reports a failed creation and adds nothing', async () => {
    api.createPropertyValue.mockRejectedValue(new Error('refused'))
    const { wrapper, latest } = await confirm('典藏版')
    expect(message.error).toHaveBeenCalledWith('添加失败，请重试')
    expect(latest).toBeUndefined()
    expect(wrapper.emitted('success')).toBeUndefined()
  })

  it('removes a property (emitting success) or a value (not regenerating)', async () => {
    const wrapper = mount(ProductAttributes, { props: { propertyList: [...edition(), { id: 4, name: '颜色', values: [] }] } })
    await wrapper.findAll('.product-attributes__value .el-tag__close')[0]!.trigger('click')
    expect((wrapper.emitted('update:propertyList')![0]![0] as PropertyAndValues[])[0]!.values).toEqual([])
    expect(wrapper.emitted('success')).toBeUndefined()
    await wrapper.findAll('.product-attributes__name .el-tag__close')[1]!.trigger('click')
    expect((wrapper.emitted('update:propertyList')![1]![0] as PropertyAndValues[]).map((p) => p.name)).toEqual(['版本'])
    expect(wrapper.emitted('success')).toHaveLength(1)
  })

  it('offers neither closing nor adding in the read-only view', () => {
    const wrapper = mount(ProductAttributes, { props: { propertyList: edition(), isDetail: true } })
    expect(wrapper.findAll('.el-tag__close')).toHaveLength(0)
    expect(wrapper.find('.product-attributes__add').exists()).toBe(false)
  })
})

import { flushPromises, mount } from '@vue/test-utils'
import { ElTable } from 'element-plus'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { blankSku } from '../skuBuilder'
import type { PropertyAndValues, SkuRow } from '../skuBuilder'
import SkuList from '../SkuList.vue'

const message = vi.hoisted(() => ({ warning: vi.fn(), error: vi.fn(), success: vi.fn() }))
vi.mock('@/hooks/web/useMessage', () => ({ useMessage: () => message }))

const colour: PropertyAndValues = { id: 1, name: '颜色', values: [{ id: 10, name: '黑' }, { id: 11, name: '白' }] }
const row = (valueId: number, valueName: string, extra: Partial<SkuRow> = {}): SkuRow => ({
  ...blankSku(),
  properties: [{ propertyId: 1, propertyName: '颜色', valueId, valueName }],
  ...extra,
})

beforeEach(() => vi.clearAllMocks())

describe('SkuList', () => {
  it('rebuilds the product rows and checks them with the given rules', () => {
    const product = { specType: true, skus: [blankSku()] }
    const wrapper = mount(SkuList, { props: { propFormData: product, propertyList: [colour] } })
    wrapper.vm.generateTableData([colour])
    expect(product.skus.map((sku) => sku.properties?.[0]?.valueName)).toEqual(['黑', '白'])
    expect(wrapper.vm.validateSku()).toBe(false)
    expect(message.warning).toHaveBeenCalledWith('请检查商品各行相关属性配置，商品库存必须大于等于 1 ！！！')
  })

  it('reads a promotion rule by dotted path', () => {
    const product = { specType: true, skus: [row(10, '黑', { productConfig: { stock: 0 } })] }
    const ruleConfig = [{ name: 'productConfig.stock', rule: (value: unknown) => Number(value) >= 1, message: '活动库存必须大于 0 ！！！' }]
    const wrapper = mount(SkuList, { props: { propFormData: product, propertyList: [colour], ruleConfig } })
    expect(wrapper.vm.validateSku()).toBe(false)
    expect(message.warning).toHaveBeenCalledWith('请检查商品各行相关属性配置，活动库存必须大于 0 ！！！')
  })

  it('the batch row refuses while a property has no values, then fills every row', async () => {
    const product = { specType: true, skus: [row(10, '黑'), row(11, '白', { price: 3 })] }
    const empty = { id: 2, name: '内存', values: [] }
    const wrapper = mount(SkuList, { props: { propFormData: product, propertyList: [colour, empty], isBatch: true } })
    await flushPromises()
    const batchButton = () => wrapper.findAll('button').find((button) => button.text() === '批量添加')!
    await batchButton().trigger('click')
    expect(message.warning).toHaveBeenCalledWith('存在属性属性值为空，请先检查完善属性值后重试！！！')
    expect(product.skus[1]!.price).toBe(3)

    await wrapper.setProps({ propertyList: [colour] })
    await flushPromises()
    const price = wrapper.findAll('[data-field="price"] input')[0]!
    await price.setValue('12.5')
    await price.trigger('blur')
    await batchButton().trigger('click')
    expect(product.skus.map((sku) => [sku.price, sku.properties?.[0]?.valueName])).toEqual([
      [12.5, '黑'],
      [12.5, '白'],
    ])
  })

  it('shows a promotion its rows in yuan from fen and reports the selection', async () => {
    const skus = [row(10, '黑', { price: 1999, marketPrice: 2500, costPrice: 30, stock: 7 })]
    const wrapper = mount(SkuList, {
      props: { propFormData: { specType: true, skus }, propertyList: [colour], isActivityComponent: true, isComponent: true },
    })
    await flushPromises()
    expect(wrapper.text()).toContain('19.99')
    expect(wrapper.text()).toContain('25.00')
    expect(wrapper.text()).toContain('0.30')
    expect(wrapper.find('.el-input-number').exists()).toBe(false)
    wrapper.findComponent(ElTable).vm.$emit('selection-change', skus)
    expect(wrapper.emitted('selectionChange')).toEqual([[skus]])
    expect(wrapper.vm.getSkuTableRef()).toBeDefined()
  })
})

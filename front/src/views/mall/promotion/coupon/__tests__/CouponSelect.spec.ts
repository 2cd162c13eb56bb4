import { flushPromises, mount } from '@vue/test-utils'
import { ElTable } from 'element-plus'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import type * as Dict from '@/utils/dict'

const api = vi.hoisted(() => ({ page: vi.fn() }))
vi.mock('@/api/mall/promotion/coupon/couponTemplate', () => ({ CouponTemplateApi: api }))
vi.mock('@/utils/dict', async (original) => ({ ...(await original<typeof Dict>()), getIntDictOptions: () => [] }))

import CouponSelect from '../components/CouponSelect.vue'

const templates = [
  { id: 3, name: '笔记本电脑立减 200', status: 0, productScope: 2, discountType: 1, discountPrice: 20000, takeType: 2, validityType: 2 },
  { id: 7, name: '竞赛获奖奖励券', status: 0, productScope: 1, discountType: 1, discountPrice: 5000, takeType: 2, validityType: 2 },
]

async function opened(props: Record<string, unknown>) {
  const pinia = createPinia()
  setActivePinia(pinia)
  const wrapper = mount(CouponSelect, { props: { takeType: 2, ...props }, global: { plugins: [pinia], directives: { loading: {} }, stubs: { teleport: true, ElSelect: true, ElOption: true, Pagination: true, DictTag: true, Icon: true } } })
  await (wrapper.vm as unknown as { open: () => Promise<void> }).open()
  await flushPromises()
  return wrapper
}

describe('CouponSelect', () => {
  beforeEach(() => {
    api.page.mockReset()
    api.page.mockResolvedValue({ list: templates, total: 2 })
  })

  it('asks for the take type, ten a page, with the filters reset', async () => {
    await opened({})
    expect(api.page).toHaveBeenCalledWith(expect.objectContaining({ pageNo: 1, pageSize: 10, name: undefined, discountType: undefined, canTakeTypes: [2] }))
  })

  it('without a bound selection: "确 定" emits change with the selection', async () => {
    const wrapper = await opened({})
    wrapper.findComponent(ElTable).vm.$emit('selection-change', [templates[1]])
    await wrapper.find('[data-action="confirm"]').trigger('click')
    expect(wrapper.emitted('update:multipleSelection')).toBeUndefined()
    expect(wrapper.emitted('change')).toEqual([[[templates[1]]]])
  })

  it('with a bound selection: every change is emitted at once, and "确 定" emits no change', async () => {
    const bound = vi.fn()
    const wrapper = await opened({ multipleSelection: [], 'onUpdate:multipleSelection': bound })
    wrapper.findComponent(ElTable).vm.$emit('selection-change', [templates[0]])
    wrapper.findComponent(ElTable).vm.$emit('selection-change', templates)
    expect(bound.mock.calls).toEqual([[[templates[0]]], [templates]])
    await wrapper.find('[data-action="confirm"]').trigger('click')
    expect(wrapper.emitted('change')).toBeUndefined()
  })
})

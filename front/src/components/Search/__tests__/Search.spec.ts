import { flushPromises, mount } from '@vue/test-utils'
import { setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { createApp } from 'vue'

import type { FormItemSchema } from '@/components/Form/types'
import { setI18nInstance } from '@/locales/instance'
import { setupI18n } from '@/locales/setupI18n'
import { store } from '@/store'

import Search from '../Search.vue'

const SCHEMA: FormItemSchema[] = [
  { field: 'name', label: '名称', component: 'Input' },
  { field: 'code', label: '编码', component: 'Input' },
  { field: 'remark', label: '备注', component: 'Input' },
]

beforeEach(async () => {
  setActivePinia(store)
  await setupI18n(createApp(Search))
})

afterEach(() => {
  setI18nInstance(undefined)
  document.body.innerHTML = ''
})

function mountSearch(props: Record<string, unknown> = {}) {
  return mount(Search, { props: { schema: SCHEMA, ...props }, global: { stubs: { Icon: true } }, attachTo: document.body })
}

describe('Search', () => {
  it('emits the values on query and the cleared values on reset', async () => {
    const wrapper = mountSearch()
    expect(wrapper.find('[data-action="search"]').text()).toBe('查询')
    expect(wrapper.find('[data-action="reset"]').text()).toBe('重置')
    await wrapper.find('[data-field="name"] input').setValue('甲')
    await wrapper.find('[data-action="search"]').trigger('click')
    await flushPromises()
    expect(wrapper.emitted('search')?.at(-1)).toEqual([{ name: '甲', code: '', remark: '' }])
    await wrapper.find('[data-action="reset"]').trigger('click')
    await flushPromises()
    expect(wrapper.emitted('reset')?.at(-1)).toEqual([{ name: '', code: '', remark: '' }])
  })

  it('hides the fields after expandField until expanded', async () => {
    const wrapper = mountSearch({ expand: true, expandField: 'name' })
    expect(wrapper.find('[data-field="name"]').exists()).toBe(true)
    expect(wrapper.find('[data-field="code"]').exists()).toBe(false)
    expect(wrapper.find('[data-action="expand"]').text()).toContain('展开')
    await wrapper.find('[data-action="expand"]').trigger('click')
    await flushPromises()
    expect(wrapper.find('[data-field="code"]').exists()).toBe(true)
    expect(wrapper.find('[data-field="remark"]').exists()).toBe(true)
    expect(wrapper.find('[data-action="expand"]').text()).toContain('收起')
  })

  it('puts the buttons below, query as primary, in the bottom layout', () => {
    const wrapper = mountSearch({ layout: 'bottom', buttomPosition: 'right' })
    const actions = wrapper.find('.search-form__actions')
    expect(actions.attributes('style')).toContain('text-align: right')
    expect(actions.find('[data-action="search"]').classes()).toContain('el-button--primary')
  })
})

import { mount } from '@vue/test-utils'
import { setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { createApp, nextTick } from 'vue'

import { setI18nInstance } from '@/locales/instance'
import { setupI18n } from '@/locales/setupI18n'
import { store } from '@/store'

import Form from '../Form.vue'
import { initModel, placeholderProps } from '../helper'
import type { FormItemSchema } from '../types'

beforeEach(async () => {
  setActivePinia(store)
  await setupI18n(createApp(Form))
})

afterEach(() => {
  setI18nInstance(undefined)
  document.body.innerHTML = ''
})

describe('form model', () => {
  it('keeps current values, takes initial ones, drops hidden fields and skips dividers', () => {
    const schema: FormItemSchema[] = [
      { field: 'name', label: '名称', component: 'Input' },
      { field: 'count', label: '数量', component: 'InputNumber', value: 0 },
      { field: 'secret', label: '密钥', hidden: true },
      { field: 'line', label: '分组', component: 'Divider' },
    ]
    expect(initModel(schema, { name: '甲', secret: 'x' })).toEqual({ name: '甲', count: 0 })
  })

  it.each([
    [{ field: 'a', label: '名称', component: 'Input' }, { placeholder: '请输入名称' }],
    [{ field: 'a', label: '类型', component: 'Select' }, { placeholder: '请选择类型' }],
    [
      { field: 'a', label: '时间', component: 'DatePicker', componentProps: { type: 'daterange' } },
      { startPlaceholder: '开始时间', endPlaceholder: '结束时间', rangeSeparator: '-' },
    ],
    [{ field: 'a', label: '颜色', component: 'ColorPicker' }, {}],
  ] as Array<[FormItemSchema, object]>)('placeholders of %j', (item, props) => {
    expect(placeholderProps(item)).toEqual(props)
  })
})

describe('Form', () => {
  const SCHEMA: FormItemSchema[] = [
    { field: 'name', label: '名称', component: 'Input', value: '初始' },
    {
      field: 'status',
      label: '状态',
      component: 'Radio',
      componentProps: { options: [{ text: '开启', id: 0 }, { text: '关闭', id: 1 }], optionsAlias: { labelField: 'text', valueField: 'id' } },
    },
  ]

  it('renders the items with their values and choices and exposes setValues', async () => {
    const wrapper = mount(Form, { props: { schema: SCHEMA }, global: { stubs: { Icon: true } } })
    const exposed = wrapper.vm as unknown as { formModel: Record<string, unknown>; setValues: (v: object) => void }
    expect(exposed.formModel).toEqual({ name: '初始', status: '' })
    expect((wrapper.find('[data-field="name"] input').element as HTMLInputElement).value).toBe('初始')
    expect(wrapper.find('[data-field="name"] input').attributes('placeholder')).toBe('请输入名称')
    expect(wrapper.findAll('[data-field="status"] .el-radio').map((radio) => radio.text())).toEqual(['开启', '关闭'])
    exposed.setValues({ status: 1 })
    await nextTick()
    expect(wrapper.find('[data-field="status"] .el-radio.is-checked').text()).toBe('关闭')
  })

  it('uses the page slot named after a field instead of the widget', () => {
    const wrapper = mount(Form, {
      props: { schema: SCHEMA },
      slots: { name: '<b class="own">自定义</b>' },
      global: { stubs: { Icon: true } },
    })
    expect(wrapper.find('[data-field="name"] .own').text()).toBe('自定义')
    expect(wrapper.find('[data-field="name"] input').exists()).toBe(false)
  })
})

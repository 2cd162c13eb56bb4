import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { nextTick } from 'vue'

import { isConfigType, joinHttpUrl, splitHttpUrl } from '../config/bridgeConfigs'
import KeyValueEditor from '../config/KeyValueEditor.vue'
import { rowsToObject } from '../config/keyValue'

describe('HTTP address', () => {
  it.each([
    ['https://host/path', { scheme: 'https://', rest: 'host/path' }],
    ['http://host', { scheme: 'http://', rest: 'host' }],
    ['host:8080/x', { scheme: 'http://', rest: 'host:8080/x' }],
    [undefined, { scheme: 'http://', rest: '' }],
  ])('%s splits into scheme and rest', (url, parts) => {
    expect(splitHttpUrl(url)).toEqual(parts)
  })

  it.each([
    ['http://', 'https://host/path', 'http://https://host/path'],
    ['https://', 'host', 'https://host'],
    ['https://', '', ''],
  ] as const)('%s + %s', (scheme, rest, url) => {
    expect(joinHttpUrl(scheme, rest)).toBe(url)
  })

  it('compares the type as text', () => {
    expect(isConfigType(32, '32')).toBe(true)
    expect(isConfigType('1', '1')).toBe(true)
    expect(isConfigType(undefined, '1')).toBe(false)
  })
})

describe('KeyValueEditor', () => {
  it('keeps the rows that have a key; a later row with the same key wins', () => {
    expect(rowsToObject([{ key: 'a', value: '1' }, { key: '', value: '2' }, { key: 'a', value: '3' }])).toEqual({ a: '3' })
  })

  it('fills its rows from the object once and gives back the object after every change', async () => {
    const wrapper = mount(KeyValueEditor, {
      props: { modelValue: { token: 'x' }, addButtonText: '添加请求头' },
      global: { stubs: { Icon: true } },
    })
    const keys = () => wrapper.findAll('input[data-kv="key"]')
    expect(keys().map((input) => (input.element as HTMLInputElement).value)).toEqual(['token'])

    await wrapper.find('[data-kv="add"]').trigger('click')
    await keys()[1]!.setValue('token')
    await wrapper.findAll('input[data-kv="value"]')[1]!.setValue('y')
    const emitted = wrapper.emitted('update:modelValue')!
    expect(emitted.at(-1)).toEqual([{ token: 'y' }])

    // The echo of its own object does not rebuild the rows.
    await wrapper.setProps({ modelValue: { token: 'y' } })
    await nextTick()
    expect(keys()).toHaveLength(2)

    await wrapper.findAll('[data-kv="delete"]')[1]!.trigger('click')
    expect(wrapper.emitted('update:modelValue')!.at(-1)).toEqual([{ token: 'x' }])
  })
})

import { mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it } from 'vitest'

import { useDictStoreWithOut } from '@/store/modules/dict'

import DictTag from '../DictTag.vue'
import type { DictTagValue } from '../dictTagItems'

const TYPE = 'system_notice_type'

beforeEach(() => {
  sessionStorage.clear()
  const store = useDictStoreWithOut()
  store.dictMap = {
    [TYPE]: [
      { value: '0', label: '零', colorType: 'primary', cssClass: '' },
      { value: '1', label: '通知', colorType: 'success', cssClass: '' },
      { value: '2', label: '公告', colorType: 'default', cssClass: '#ff4500' },
      { value: 'true', label: '是', colorType: 'danger', cssClass: 'rgb(1,2,3)' },
    ],
  }
  store.isSetDict = true
})

function tagsOf(value: DictTagValue, extra: Record<string, unknown> = {}) {
  const wrapper = mount(DictTag, { props: { type: TYPE, value, ...extra } })
  return wrapper.findAll('.el-tag').map((tag) => tag.text())
}

describe('DictTag', () => {
  it.each([
    ['1,2', ['通知', '公告']],
    ['2,1', ['通知', '公告']],
    [0, ['零']],
    [true, ['是']],
    [['2', 0], ['零', '公告']],
    ['', []],
    [null, []],
    [undefined, []],
    ['7', []],
  ] as Array<[DictTagValue, string[]]>)('value %j shows %j in the dictionary order', (value, labels) => {
    expect(tagsOf(value)).toEqual(labels)
  })

  it('splits at the given separator', () => {
    expect(tagsOf('1|2', { separator: '|' })).toEqual(['通知', '公告'])
    expect(tagsOf('1|2')).toEqual([])
  })

  it('shows nothing without a type', () => {
    const wrapper = mount(DictTag, { props: { type: '', value: '1' } })
    expect(wrapper.find('.el-tag').exists()).toBe(false)
  })

  it('styles by colour type and css class', () => {
    const wrapper = mount(DictTag, { props: { type: TYPE, value: '0,1,2,true' } })
    const tags = wrapper.findAll('.el-tag')
    // "primary" and "default" are the plain tag; a css class makes the label white, a hex colour the tag.
    expect(tags[0]?.classes()).toContain('el-tag--primary')
    expect(tags[1]?.classes()).toContain('el-tag--success')
    expect(tags[2]?.classes()).toContain('el-tag--primary')
    expect(tags[2]?.attributes('style')).toContain('background-color: rgb(255, 69, 0)')
    expect(tags[2]?.attributes('style')).toContain('color: rgb(255, 255, 255)')
    expect(tags[3]?.classes()).toContain('el-tag--danger')
    expect(tags[3]?.attributes('style')).toContain('color: rgb(255, 255, 255)')
    expect(tags[3]?.attributes('style')).not.toContain('background-color')
  })

  it('puts the gutter between the tags', () => {
    const wrapper = mount(DictTag, { props: { type: TYPE, value: '1,2', gutter: '8px' } })
    expect(wrapper.find('.dict-tag').attributes('style')).toContain('gap: 8px')
  })
})

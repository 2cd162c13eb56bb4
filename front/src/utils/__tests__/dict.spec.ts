import { beforeEach, describe, expect, it } from 'vitest'

import { useDictStoreWithOut } from '@/store/modules/dict'

import { DICT_TYPE, getBoolDictOptions, getDictLabel, getDictObj, getDictOptions, getIntDictOptions, getStrDictOptions } from '../dict'

beforeEach(() => {
  sessionStorage.clear()
  // The helpers read the application's dictionary store.
  const store = useDictStoreWithOut()
  store.dictMap = {
    common_status: [
      { value: '0', label: '开启', colorType: 'success', cssClass: '' },
      { value: '1', label: '关闭', colorType: 'info', cssClass: '' },
    ],
    infra_boolean_string: [
      { value: 'true', label: '是', colorType: '', cssClass: '' },
      { value: '1', label: '一', colorType: '', cssClass: '' },
    ],
  }
  store.isSetDict = true
})

describe('dictionary types', () => {
  it('has 116 codes, lower-case member names but for three', () => {
    const entries = Object.entries(DICT_TYPE)
    expect(entries).toHaveLength(116)
    const exceptions = entries.filter(([name, code]) => code !== name.toLowerCase())
    expect(Object.fromEntries(exceptions)).toEqual({
      SYS_STATUS: 'sys_common_status_other',
      EXAM_QUE_DIFF: 'exam_que_difficulty',
      EXPRESS_CHARGE_MODE: 'trade_delivery_express_charge_mode',
    })
  })
})

describe('dictionary helpers', () => {
  it.each([
    ['int', getIntDictOptions, [0, 1]],
    ['str', getStrDictOptions, ['0', '1']],
    ['bool', getBoolDictOptions, [false, false]],
  ] as const)('%s options type the values', (_name, helper, values) => {
    expect(helper(DICT_TYPE.COMMON_STATUS).map((option) => option.value)).toEqual(values)
    expect(helper(DICT_TYPE.COMMON_STATUS).map((option) => option.label)).toEqual(['开启', '关闭'])
  })

  it('takes only the text "true" as true', () => {
    expect(getBoolDictOptions(DICT_TYPE.INFRA_BOOLEAN_STRING).map((option) => option.value)).toEqual([true, false])
  })

  it('gives an empty list for an unknown type', () => {
    expect(getDictOptions('no_such_type')).toEqual([])
    expect(getIntDictOptions('no_such_type')).toEqual([])
  })

  it.each([
    [0, '开启'],
    ['1', '关闭'],
    [2, ''],
    [undefined, ''],
  ])('getDictLabel(common_status, %j) is %j', (value, label) => {
    expect(getDictLabel(DICT_TYPE.COMMON_STATUS, value)).toBe(label)
  })

  it('finds the option by its value text', () => {
    expect(getDictObj(DICT_TYPE.COMMON_STATUS, 1)?.label).toBe('关闭')
    expect(getDictObj(DICT_TYPE.COMMON_STATUS, 9)).toBeUndefined()
  })
})

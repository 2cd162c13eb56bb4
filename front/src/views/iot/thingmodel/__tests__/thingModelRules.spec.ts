import { describe, expect, it } from 'vitest'

import type { ThingModelData, ThingModelProperty } from '@/api/iot/thingmodel'

import {
  checkArraySize,
  checkBoolName,
  checkEnumList,
  checkEnumName,
  checkEnumValue,
  checkFunctionName,
  checkIdentifier,
  checkMax,
  checkMin,
  checkStep,
  checkTextLength,
  dataDefinitionLines,
  DIGITS_MESSAGE,
  fillExtraAttributes,
  IDENTIFIER_MESSAGE,
  NAME_MESSAGE,
  placeEntry,
  RESERVED_MESSAGE,
  resetDataSpecs,
  splitUnit,
} from '../thingModelRules'

describe('thing-model checks', () => {
  it.each([
    ['identifier', checkIdentifier, 'value', RESERVED_MESSAGE],
    ['identifier', checkIdentifier, 'post', RESERVED_MESSAGE],
    ['identifier', checkIdentifier, 'values', undefined],
    ['identifier', checkIdentifier, '123', DIGITS_MESSAGE],
    ['identifier', checkIdentifier, 'temp_1', undefined],
    ['identifier', checkIdentifier, 'temp-1', IDENTIFIER_MESSAGE],
    ['identifier', checkIdentifier, 'a'.repeat(51), IDENTIFIER_MESSAGE],
    ['identifier', checkIdentifier, '', '标识符不能为空'],
    ['name', checkFunctionName, '温度', undefined],
    ['name', checkFunctionName, '温度/湿度-1.2_x', undefined],
    ['name', checkFunctionName, '_温度', NAME_MESSAGE],
    ['name', checkFunctionName, `温${'度'.repeat(29)}`, undefined],
    ['name', checkFunctionName, `温${'度'.repeat(30)}`, NAME_MESSAGE],
    // The written rule admits ideographs, letters and digits only: kana are refused despite the message.
    ['name', checkFunctionName, 'おんど', NAME_MESSAGE],
    ['bool name', checkBoolName, '', '布尔值名称不能为空'],
    ['bool name', checkBoolName, '关', undefined],
    ['bool name', checkBoolName, '-关', '布尔值名称必须以中文、英文字母或数字开头'],
    ['bool name', checkBoolName, '关 闭', '布尔值名称只能包含中文、英文字母、数字、下划线和短划线'],
    ['bool name', checkBoolName, 'a'.repeat(21), '布尔值名称长度不能超过 20 个字符'],
    ['enum name', checkEnumName, '_x', '枚举描述必须以中文、英文字母或数字开头'],
    ['enum name', checkEnumName, 'a'.repeat(21), '枚举描述长度不能超过20个字符'],
    ['array size', checkArraySize, '', '元素个数不能为空'],
    ['array size', checkArraySize, 'ten', '元素个数必须是数字'],
    ['array size', checkArraySize, '10', undefined],
    ['text length', checkTextLength, '', '文本长度不能为空'],
    ['text length', checkTextLength, 'x', '文本长度必须是数字'],
    ['text length', checkTextLength, 64, undefined],
  ])('%s %j', (_kind, check, value, expected) => {
    expect(check(value)).toBe(expected)
  })

  it.each([
    ['min 10, max 10', () => checkMin(10, 10), '最小值必须小于最大值'],
    ['max 10, min 10', () => checkMax(10, 10), '最大值必须大于最小值'],
    ['min not a number', () => checkMin('a', 10), '请输入有效的数值'],
    ['min without a max', () => checkMin(3, ''), undefined],
    ['step 0', () => checkStep(0, 0, 5), '步长必须大于0'],
    ['step 6 over 0..5', () => checkStep(6, 0, 5), '步长不能大于最大值和最小值的差值'],
    ['step 5 over 0..5', () => checkStep(5, 0, 5), undefined],
    ['step empty', () => checkStep('', 0, 5), '请输入有效的数值'],
  ])('%s', (_case, run, expected) => {
    expect(run()).toBe(expected)
  })

  it.each([
    [[], '请至少添加一个枚举项'],
    [[{ value: '0', name: '' }], '存在未填写的枚举值或描述'],
    [[{ value: 'a', name: '甲' }], '存在非数字的枚举值'],
    [[{ value: '1', name: '甲' }, { value: '1', name: '乙' }], '存在重复的枚举值'],
    [[{ value: '0', name: '甲' }, { value: '1', name: '乙' }], undefined],
  ])('enum list %j', (list, expected) => {
    expect(checkEnumList(list)).toBe(expected)
  })

  it('an enum value repeating another entry is refused, its own entry is not a repeat', () => {
    const list = [{ value: '0' }, { value: '1' }]
    expect(checkEnumValue('1', list, 0)).toBe('枚举值不能重复')
    expect(checkEnumValue('1', list, 1)).toBeUndefined()
    expect(checkEnumValue('x', list, 1)).toBe('枚举值必须是数字')
  })
})

describe('data type change and unit', () => {
  it('bool makes exactly the entries 0 and 1; int afterwards leaves dataSpecs {dataType: "int"} only', () => {
    const property: ThingModelProperty = { dataType: 'bool' }
    resetDataSpecs(property, 'bool')
    expect(property.dataSpecsList?.map((entry) => entry.value)).toEqual([0, 1])
    resetDataSpecs(property, 'int')
    expect(property).toEqual({ dataType: 'bool', dataSpecs: { dataType: 'int' }, dataSpecsList: [] })
  })

  it.each([
    ['摄氏度-°C', { unitName: '摄氏度', unit: '°C' }],
    ['PM2.5-微克每立方米-ug/m³', { unitName: 'PM2.5', unit: '微克每立方米-ug/m³' }],
  ])('%s splits at its first "-"', (text, expected) => {
    expect(splitUnit(text)).toEqual(expected)
  })
})

describe('fillExtraAttributes', () => {
  const base = { identifier: 'temp', name: '温度', productId: 1, productKey: 'k' }

  it('an int property goes without service and event, with the function identifier and name', () => {
    const body = fillExtraAttributes({
      ...base,
      type: 1,
      property: { dataType: 'int', accessMode: 'rw', dataSpecs: { dataType: 'int', min: 0, max: 100, step: 1 }, dataSpecsList: [] },
      service: {},
      event: {},
    })
    expect(body).toEqual({
      ...base,
      type: 1,
      dataType: 'int',
      property: { identifier: 'temp', name: '温度', dataType: 'int', accessMode: 'rw', dataSpecs: { dataType: 'int', min: 0, max: 100, step: 1 } },
    })
  })

  it('bool chosen and then int sends only the number settings', () => {
    const property: ThingModelProperty = { dataType: 'int', accessMode: 'r' }
    resetDataSpecs(property, 'bool')
    resetDataSpecs(property, 'int')
    const body = fillExtraAttributes({ ...base, type: 1, property, service: {}, event: {} })
    expect(body.property).toEqual({ identifier: 'temp', name: '温度', dataType: 'int', accessMode: 'r', dataSpecs: { dataType: 'int' } })
  })

  it('a loaded service goes without the default property', () => {
    const loaded: ThingModelData = {
      ...base,
      id: 9,
      type: 2,
      property: { dataType: 'int', dataSpecs: { dataType: 'int' } },
      service: { callType: 'sync', inputParams: [], outputParams: [] },
      event: {},
    }
    const body = fillExtraAttributes(loaded)
    expect(body).not.toHaveProperty('property')
    expect(body).not.toHaveProperty('event')
    expect(body.service).toEqual({ identifier: 'temp', name: '温度', callType: 'sync', inputParams: [], outputParams: [] })
    expect(loaded.property).toBeDefined()
  })
})

describe('placeEntry', () => {
  const a = { identifier: 'a', name: '甲' }
  const b = { identifier: 'b', name: '乙' }
  const c = { identifier: 'c', name: '丙' }

  it.each([
    ['an edited entry with a new identifier stays where it stands', [a, b, c], { identifier: 'x', name: '新' }, 1, ['a', 'x', 'c']],
    ['a new entry is appended', [a, b], { identifier: 'c', name: '丙' }, -1, ['a', 'b', 'c']],
    ['a new entry with a taken identifier replaces that entry', [a, b], { identifier: 'a', name: '改' }, -1, ['a', 'b']],
    ['an edit saved under another entry\'s identifier replaces that entry', [a, b, c], { identifier: 'c', name: '改' }, 0, ['b', 'c']],
  ])('%s', (_case, list, entry, index, identifiers) => {
    const next = placeEntry(list, entry, index)
    expect(next.map((item) => item.identifier)).toEqual(identifiers)
    expect(next).toContainEqual(entry)
  })
})

describe('DataDefinition', () => {
  it.each([
    [{ type: 1, property: { dataType: 'int', dataSpecs: { min: 0, max: 100 } } }, ['取值范围：0~100']],
    [{ type: 1, property: { dataType: 'text', dataSpecs: { length: 64 } } }, ['数据长度：64']],
    [{ type: 1, property: { dataType: 'date' } }, ['-']],
    [{ type: 1, property: { dataType: 'bool', dataSpecsList: [{ name: '关', value: 0 }, { name: '开', value: 1 }] } }, ['布尔值：', '关-0', '开-1']],
    [{ type: 2, service: { callType: 'async' } }, ['调用方式：异步调用']],
    [{ type: 3, event: { type: 'alert' } }, ['事件类型：告警']],
  ])('%j', (model, lines) => {
    expect(dataDefinitionLines(model as ThingModelData)).toEqual(lines)
  })
})

import { describe, expect, it } from 'vitest'

import { defaultHistoryTimes, initialTab, isJsonText, mqttValue, propertyReportData, stateReportText } from '../deviceDetail'

describe('the property report of the simulator', () => {
  it.each([
    ['only rows with a value, as typed', [{ identifier: 'temperature', simulateValue: '26.5' }, { identifier: 'humidity', simulateValue: '' }, { identifier: 'switch' }], { temperature: '26.5' }],
    ['values stay texts', [{ identifier: 'count', simulateValue: '007' }, { identifier: 'on', simulateValue: 'true' }], { count: '007', on: 'true' }],
    ['no values, no data', [{ identifier: 'a', simulateValue: '' }], {}],
  ])('%s', (_case, rows, data) => {
    expect(propertyReportData(rows)).toEqual(data)
  })
})

describe('texts and defaults of the detail page', () => {
  it.each([
    ['online', true, '设备上线成功'],
    ['online', false, '设备上线失败'],
    ['offline', true, '设备下线成功'],
    ['offline', false, '设备下线失败'],
  ] as const)('state %s, succeeded %s: %s', (state, succeeded, text) => {
    expect(stateReportText(state, succeeded)).toBe(text)
  })

  it.each([
    [undefined, 'info'],
    ['', 'info'],
    ['model', 'model'],
    [['log'], 'info'],
  ])('tab %j opens %s', (tab, opened) => {
    expect(initialTab(tab)).toBe(opened)
  })

  it.each([
    ['abc', 'abc'],
    ['', 'N/A'],
    [undefined, 'N/A'],
    [null, 'N/A'],
  ])('connection parameter %j shows %s', (value, shown) => {
    expect(mqttValue(value)).toBe(shown)
  })

  it('the history starts at 00:00:00 seven days back and ends at 23:59:59 today', () => {
    expect(defaultHistoryTimes(new Date(2024, 2, 3, 14, 20, 5))).toEqual(['2024-02-25 00:00:00', '2024-03-03 23:59:59'])
  })

  it.each([
    ['{"a":1}', true],
    ['[]', true],
    ['"text"', true],
    ['{"a":1,}', false],
    ['{a:1}', false],
    ['', false],
  ])('%j is JSON: %s', (text, valid) => {
    expect(isJsonText(text)).toBe(valid)
  })
})

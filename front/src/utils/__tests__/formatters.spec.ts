import { describe, expect, it, vi } from 'vitest'

import {
  areaReplace,
  buildSortingField,
  calculateRelativeRate,
  copyValueToTarget,
  erpCalculatePercentage,
  erpCountInputFormatter,
  erpPriceInputFormatter,
  erpPriceMultiply,
  erpPriceTableColumnFormatter,
  fenToYuan,
  fileSizeFormatter,
  floatToFixed2,
  formatToFraction,
  generateAcceptedFileTypes,
  generateRandomStr,
  getSumValue,
  jsonParse,
  yuanToFen,
} from '..'
import {
  dateFormatter,
  dateFormatter2,
  formatDate,
  formatPast,
  formatPast2,
  formatTime,
  getLast7Days,
  isSameDay,
} from '../formatTime'
import { isMobile } from '../validators'

describe('money and numbers', () => {
  it.each([
    [1999, '19.99'],
    ['5', '0.05'],
    [undefined, '0.00'],
    [null, '0.00'],
    [0, '0.00'],
  ])('fenToYuan(%j) is %j', (fen, yuan) => {
    expect(fenToYuan(fen)).toBe(yuan)
    expect(formatToFraction(fen)).toBe(yuan)
    expect(floatToFixed2(fen)).toBe(yuan)
  })

  it.each([
    [19.99, 1999],
    [12.345, 1235],
    [0.3, 30],
    ['0.1', 10],
    [0.29, 29],
    [undefined, 0],
  ])('yuanToFen(%j) is %j', (yuan, fen) => {
    expect(yuanToFen(yuan)).toBe(fen)
  })

  it.each([
    [150, 100, '50'],
    [5, 0, 0],
    [5, undefined, 0],
    [undefined, 200, '-100'],
    [1, 3, '-67'],
  ])('calculateRelativeRate(%j, %j) is %j', (value, reference, rate) => {
    expect(calculateRelativeRate(value, reference)).toBe(rate)
  })

  it.each([
    [undefined, '', ''],
    ['', '', ''],
    ['abc', '', ''],
    ['12.3456', '12.35', '12.346'],
    [7, '7.00', '7.000'],
  ])('ERP formatters of %j', (value, price, count) => {
    expect(erpPriceInputFormatter(value)).toBe(price)
    expect(erpPriceTableColumnFormatter({}, {}, value)).toBe(price)
    expect(erpCountInputFormatter(value)).toBe(count)
  })

  it('multiplies ERP prices to two decimals and needs both numbers', () => {
    expect(erpPriceMultiply(1.11, 3)).toBe(3.33)
    expect(erpPriceMultiply(undefined, 3)).toBeUndefined()
    expect(erpCalculatePercentage(1, 3)).toBe('33.33')
    expect(erpCalculatePercentage(1, 0)).toBe(0)
  })

  it.each([
    [1536, '1.50 KB'],
    [0, '0.00 Bytes'],
    [1, '1.00 Bytes'],
    [1024 ** 3 * 2.5, '2.50 GB'],
    [undefined, ''],
    [null, ''],
  ])('fileSizeFormatter(%j) is %j', (bytes, text) => {
    expect(fileSizeFormatter({}, {}, bytes)).toBe(text)
  })

  it('sums only numbers', () => {
    expect(getSumValue([1, '2', 'x', null, 3.5, undefined])).toBe(6.5)
  })
})

describe('helpers', () => {
  it('parses JSON or hands the text back with a warning', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    expect(jsonParse('{"a":1}')).toEqual({ a: 1 })
    expect(jsonParse('not json')).toBe('not json')
    expect(warn).toHaveBeenCalledWith('str[not json] 不是一个 JSON 字符串')
    warn.mockRestore()
  })

  it.each([
    ['新疆维吾尔自治区', '新疆'],
    ['广西壮族自治区', '广西'],
    ['广东省', '广东'],
    ['北京市', '北京市'],
  ])('areaReplace(%j) is %j', (area, name) => {
    expect(areaReplace(area)).toBe(name)
  })

  it('makes random texts of letters and digits', () => {
    expect(generateRandomStr(32)).toMatch(/^[A-Za-z0-9]{32}$/)
  })

  it('copies only the fields the target has', () => {
    expect(copyValueToTarget({ a: 1, b: 2 }, { b: 3, c: 4 })).toEqual({ a: 1, b: 3 })
  })

  it('turns a table sort into a sorting field', () => {
    expect(buildSortingField({ prop: 'createTime', order: 'ascending' })).toEqual({ field: 'createTime', order: 'asc' })
    expect(buildSortingField({ prop: 'sort', order: 'descending' })).toEqual({ field: 'sort', order: 'desc' })
  })

  it('lists MIME types, then extensions, for an upload', () => {
    expect(generateAcceptedFileTypes(['pdf', 'md', 'zzz'])).toBe('application/pdf,text/markdown,.pdf,.md,.zzz')
  })

  it.each([
    ['13812345678', true],
    ['19912345678', true],
    ['12812345678', false],
    ['1|812345678', false],
    ['1381234567', false],
    ['138123456789', false],
    ['', false],
  ])('isMobile(%j) is %j', (text, valid) => {
    expect(isMobile(text)).toBe(valid)
  })
})

describe('dates', () => {
  const moment = new Date(2026, 0, 5, 8, 9, 10)

  it('formats dates and leaves no date empty', () => {
    expect(formatDate(moment)).toBe('2026-01-05 08:09:10')
    expect(formatDate(moment, 'YYYY/MM/DD')).toBe('2026/01/05')
    expect(formatDate(undefined)).toBe('')
    expect(dateFormatter({}, {}, moment.getTime())).toBe('2026-01-05 08:09:10')
    expect(dateFormatter2({}, {}, moment.getTime())).toBe('2026-01-05')
    expect(dateFormatter({}, {}, null)).toBe('')
  })

  const now = moment.getTime()
  it.each([
    [5_000, '刚刚'],
    [30_000, '30秒前'],
    [5 * 60_000, '5分钟前'],
    [3 * 3600_000, '3小时前'],
    [2 * 86_400_000, '2天前'],
    [4 * 86_400_000, '2026-01-01 08:09:10'],
  ])('%i ms ago reads %j', (elapsed, text) => {
    expect(formatPast(now - elapsed, undefined, now)).toBe(text)
  })

  it.each([
    [0, '0 秒'],
    [45_000, '45 秒'],
    [5 * 60_000, '5 分钟'],
    [2 * 3600_000 + 5 * 60_000, '2 小时 5 分钟'],
    [86_400_000 + 3600_000 + 60_000, '1 天1 小时 1 分钟'],
  ])('formatPast2(%i) is %j', (ms, text) => {
    expect(formatPast2(ms)).toBe(text)
  })

  it('tells calendar days apart and gives the last seven days ending yesterday', () => {
    expect(isSameDay(moment, new Date(2026, 0, 5, 23, 0))).toBe(true)
    expect(isSameDay(moment, new Date(2025, 0, 5))).toBe(false)
    expect(isSameDay(moment, undefined)).toBe(false)
    expect(getLast7Days(moment)).toEqual(['2025-12-29 00:00:00', '2026-01-04 23:59:59'])
  })

  it('formats by the older pattern letters', () => {
    expect(formatTime(moment, 'yyyy-MM-dd HH:mm:ss')).toBe('2026-01-05 08:09:10')
    expect(formatTime(moment, 'yy/M/d q')).toBe('26/1/5 1')
  })
})

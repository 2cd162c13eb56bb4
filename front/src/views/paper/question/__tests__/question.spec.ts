import { describe, expect, it } from 'vitest'

import { levelText, treeFilters } from '../question'

describe('treeFilters', () => {
  it.each([
    // path of names → specialty, course, subject
    [['计算机应用'], ['计算机应用', '', '']],
    [['计算机应用', 'C语言程序设计'], ['计算机应用', 'C语言程序设计', '']],
    [['计算机应用', 'C语言程序设计', '循环结构'], ['计算机应用', 'C语言程序设计', '循环结构']],
  ])('a node at %j filters by %j', (path, [specialtyName, courseName, subjectName]) => {
    expect(treeFilters(path)).toEqual({ specialtyName, courseName, subjectName })
  })

  it('a shallower click clears what a deeper one set', () => {
    const deep = treeFilters(['计算机应用', 'C语言程序设计', '循环结构'])
    expect({ ...deep, ...treeFilters(['网络技术']) }).toEqual({ specialtyName: '网络技术', courseName: '', subjectName: '' })
  })
})

describe('levelText', () => {
  it.each([
    [0, '简单'],
    ['1', '一般'],
    [2, '困难'],
    [7, ''],
    [undefined, ''],
  ])('%j reads %j', (value, text) => {
    expect(levelText(value)).toBe(text)
  })
})

import { describe, expect, it, vi } from 'vitest'

import { JudgeRequestError } from '@/api/exam/judge'
import type { SchemeRecord } from '@/views/examPaper/workspace/types'

import { judgeTypesSerially } from '../judgePaper'
import { distinctSchemeNames, judgeTypeOf, judgingProgress } from '../judgeTypes'

const schemes = (...names: string[]): SchemeRecord[] =>
  names.map((spName, index) => ({ schemeId: String(index + 1), spName }))

describe('judgeTypeOf', () => {
  it.each([
    ['选择题', 'Choice'],
    ['编程题', 'C'],
    ['程序设计', 'Mysql'],
    ['网络题', 'Brower'],
    ['文件处理', 'File'],
    ['文字', 'Word'],
    ['演示', 'Pptx'],
    ['图像处理', 'PS'],
    ['表格', 'Excel'],
    ['windows网络设置', 'EdgeDummy'],
    ['邮箱', 'EmailDummy'],
    ['windows系统设置', null],
    ['toString', null],
    ['', null],
  ])('%s is judged as %s', (spName, type) => {
    expect(judgeTypeOf(spName)).toBe(type)
  })
})

describe('distinctSchemeNames', () => {
  it('keeps the order of first appearance and drops repeats and blanks', () => {
    expect(distinctSchemeNames([...schemes('文字', '选择题', '文字'), { schemeId: 'x' }])).toEqual([
      '文字',
      '选择题',
    ])
  })
})

describe('judgeTypesSerially', () => {
  function record() {
    const judged: string[] = []
    const progress: number[] = []
    const subjects: string[] = []
    return {
      judged,
      progress,
      subjects,
      report: { progress: (value: number) => progress.push(value), subject: (text: string) => subjects.push(text) },
    }
  }

  it('judges "选择题" twice listed and "文字" as two types, "选择题" first, up to 90 %', async () => {
    const r = record()
    await judgeTypesSerially(schemes('选择题', '选择题', '文字'), async (type) => r.judged.push(type), r.report)
    expect(r.judged).toEqual(['Choice', 'Word'])
    expect(r.progress).toEqual([45, 90])
    expect(r.subjects).toEqual(['[选择题] 判分中......', '[选择题] 判分成功', '[文字] 判分中......', '[文字] 判分成功'])
  })

  it('a paper of only "windows系统设置" judges nothing and reaches 90 % at once', async () => {
    const r = record()
    const judge = vi.fn()
    await judgeTypesSerially(schemes('windows系统设置'), judge, r.report)
    expect(judge).not.toHaveBeenCalled()
    expect(r.progress).toEqual([90])
    expect(r.subjects).toEqual([])
  })

  it('a failed type says so and the next type is still judged', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const r = record()
    const judge = vi.fn(async (type: string) => {
      if (type === 'Choice') throw new JudgeRequestError('Request failed with status code 500', 500)
      if (type === 'C') throw new TypeError('boom')
      return { type, score: 0 }
    })
    await judgeTypesSerially(schemes('选择题', '编程题', '表格'), judge, r.report)
    expect(judge.mock.calls.map(([type]) => type)).toEqual(['Choice', 'C', 'Excel'])
    expect(r.subjects.filter((_, index) => index % 2 === 1)).toEqual([
      '[选择题] 判分失败',
      '[编程题] 判分异常',
      '[表格] 判分成功',
    ])
    expect(r.progress).toEqual([30, 60, 90])
  })

  it.each([
    [1, 3, 30],
    [2, 3, 60],
    [1, 7, 12],
    [0, 0, 0],
  ])('%i of %i types done is %i %%', (done, total, expected) => {
    expect(judgingProgress(done, total)).toBe(expected)
  })
})

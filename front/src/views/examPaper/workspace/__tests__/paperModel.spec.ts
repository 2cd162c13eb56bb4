import { describe, expect, it } from 'vitest'

import { toChineseNumeral } from '../chineseNumeral'
import { processPaperData } from '../paperModel'
import type { ExamQuestion, SchemeRecord } from '../types'

describe('toChineseNumeral', () => {
  it.each([
    [1, '一'], [2, '二'], [9, '九'], [10, '十'], [11, '十一'], [12, '十二'], [20, '二十'],
    [101, '一百零一'], [110, '一百一十'], [1001, '一千零一'], [1010, '一千零一十'],
    [1100, '一千一百'], [9999, '九千九百九十九'],
  ])('%i is %s', (n, text) => {
    expect(toChineseNumeral(n)).toBe(text)
  })

  it.each([0, -1, 1.5, 10000])('refuses %d', (n) => {
    expect(() => toChineseNumeral(n)).toThrow(RangeError)
  })
})

const scheme = (row: Partial<SchemeRecord> & { schemeId: string }): SchemeRecord => ({
  spName: '选择题', quTitle: '单选题', subtotalScore: '10', quNumbers: 5, quScores: 2, sort: 1,
  ...row,
})

describe('processPaperData', () => {
  it('joins rows of the same type and heading wherever they stand, ordered by the smallest sort', () => {
    const schemes = [
      scheme({ schemeId: 's1', sort: 2 }),
      scheme({ schemeId: 's2', spName: '编程题', quTitle: '程序填空', subtotalScore: 15, sort: '3' }),
      scheme({ schemeId: 's3', sort: 1 }),
    ]
    const questions: ExamQuestion[] = [
      { quId: 'q1', schemeId: 's3' },
      { quId: 'q2', schemeId: 's2' },
      { quId: 'q3', schemeId: 's1' },
    ]
    const { questionSections } = processPaperData(questions, schemes)
    expect(questionSections.map((s) => s.title)).toEqual([
      '一、单选题（选择题，共20分）',
      '二、程序填空（操作题，共15分）',
    ])
    expect(questionSections[0]).toMatchObject({ name: 's1', count: 10, quScores: 2 })
    expect(questionSections[0]!.questions.map((q) => q.quId)).toEqual(['q1', 'q3'])
    expect(questionSections[1]!.questions.map((q) => q.quId)).toEqual(['q2'])
  })

  it.each([
    [['2.5', '3'], 5],
    [['abc', 4], 4],
    [[undefined, '7.9'], 7],
  ])('sums subtotal scores %j by their leading digits to %i', (scores, total) => {
    const schemes = scores.map((score, i) => scheme({ schemeId: `s${i}`, subtotalScore: score }))
    expect(processPaperData([], schemes).questionSections[0]!.title).toBe(
      `一、单选题（选择题，共${total}分）`,
    )
  })

  it('keeps the first-seen order of groups with equal sort and numbers twelve sections', () => {
    const schemes = Array.from({ length: 12 }, (_, i) =>
      scheme({ schemeId: `s${i}`, quTitle: `题${i}`, sort: 'x' }),
    )
    const titles = processPaperData([], schemes).questionSections.map((s) => s.title)
    expect(titles.map((t) => t.split('、')[0])).toEqual([
      '一', '二', '三', '四', '五', '六', '七', '八', '九', '十', '十一', '十二',
    ])
    expect(titles.map((t) => t.split('、')[1]!.split('（')[0])).toEqual(
      schemes.map((s) => s.quTitle),
    )
  })

  it('adds options to every question and keeps questions of no section in the list', () => {
    const questions: ExamQuestion[] = [
      {
        quId: 'q1', schemeId: 'gone',
        answerList: [{ answerId: 'a1', content: 'A' }, { answerId: 'a2', content: 'B' }],
      },
      { quId: 'q2', schemeId: 's1' },
    ]
    const result = processPaperData(questions, [scheme({ schemeId: 's1', quScores: undefined })])
    expect(result.examQuestionList.map((q) => q.quId)).toEqual(['q1', 'q2'])
    expect(result.examQuestionList[0]!.options).toEqual([
      { value: 'a1', text: 'A' },
      { value: 'a2', text: 'B' },
    ])
    expect(result.examQuestionList[1]!.options).toEqual([])
    expect(result.questionSections[0]!.questions.map((q) => q.quId)).toEqual(['q2'])
    expect(result.questionSections[0]!.quScores).toBe('')
  })
})

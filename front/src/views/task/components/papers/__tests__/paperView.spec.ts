import { describe, expect, it } from 'vitest'

import { abLabel, drawModeLabel, drawUpdates, keepForMode, PAPER_COUNT_PATTERN } from '../drawMode'
import { paperGroups } from '../paperView'

describe('paper view', () => {
  it('orders the groups 选择题, 多选题, 判断题, 编程题, then the rest as they first appear', () => {
    const groups = paperGroups({
      examQuestionList: [
        { quId: 1, subjectName: '文字' },
        { quId: 2, subjectName: '编程题' },
        { quId: 3, subjectName: '选择题' },
        { quId: 4 },
        { quId: 5, subjectName: '表格' },
        { quId: 6, subjectName: '判断题' },
        { quId: 7, subjectName: '选择题' },
      ],
    })
    expect(groups.map((group) => group.name)).toEqual(['选择题', '判断题', '编程题', '文字', '其他', '表格'])
    expect(groups[0]?.questions.map((question) => question.number)).toEqual([1, 2])
  })

  it('heads a group with its scheme points to one decimal, or with the type alone', () => {
    const groups = paperGroups({
      examQuestionList: [{ subjectName: '选择题' }, { subjectName: '文字' }],
      educationPaperSchemeList: [{ spName: '选择题', quScores: 2, subtotalScore: '10' }],
    })
    expect(groups.map((group) => group.heading)).toEqual(['选择题 （每小题 2.0 分，共 10.0 分） ', '文字'])
  })

  it('letters options in their sort order and marks the right ones', () => {
    const [group] = paperGroups({
      examQuestionList: [
        {
          subjectName: '选择题',
          answerList: [
            { content: '乙', sort: 2, isRight: '1' },
            { content: '甲', sort: 1, isRight: '0' },
            { content: '丙', sort: 3, isRight: 1 },
          ],
        },
      ],
    })
    expect(group?.questions[0]?.options).toEqual([
      { letter: 'A', content: '甲', right: true },
      { letter: 'B', content: '乙', right: false },
      { letter: 'C', content: '丙', right: false },
    ])
  })

  it('lists the test cases of a programming question', () => {
    const [group] = paperGroups({
      examQuestionList: [
        { subjectName: '编程题', analysis: 'a+b', answerList: [{ contentIn: '1 2', content: '3', scoreRate: 50 }] },
      ],
    })
    expect(group?.questions[0]).toMatchObject({ programming: true, analysis: 'a+b', options: [] })
    expect(group?.questions[0]?.cases).toEqual([' 测试用例 1：输入: 1 2 | 输出: 3 | 占比: 50% '])
  })
})

describe('draw modes', () => {
  it.each([
    [{}, { warning: '请选择抽卷方式' }],
    [{ type: 0 }, { warning: '请选择试卷' }],
    [{ type: 0, paperId: 'P1' }, { updates: [{ paperId: 'P1', rollUp: 0, taskId: 'T1' }] }],
    [{ type: 1, paperA: 'P1' }, { warning: '请选择试卷A和试卷B' }],
    [{ type: 1, paperA: '', paperB: '' }, { warning: '请选择试卷A和试卷B' }],
    [{ type: 1, paperA: 'P1', paperB: 'P1' }, { warning: '试卷A和试卷B不能相同' }],
    [
      { type: 1, paperA: 'P1', paperB: 'P2' },
      {
        updates: [
          { paperId: 'P1', rollUp: 1, isAb: 0, taskId: 'T1' },
          { paperId: 'P2', rollUp: 1, isAb: 1, taskId: 'T1' },
        ],
      },
    ],
    [{ type: 2, paperId: 'P1' }, { updates: [{ rollUp: 2, taskId: 'T1' }] }],
    [{ type: 3 }, { updates: [{ rollUp: 3, taskId: 'T1' }] }],
  ] as const)('%j saves as %j', (choice, expected) => {
    expect(drawUpdates({ ...choice }, 'T1')).toEqual(expected)
  })

  it('drops the papers a new mode does not use', () => {
    expect(keepForMode({ type: 1, paperId: 'P1', paperA: 'P2', paperB: 'P3' })).toEqual({ type: 1, paperA: 'P2', paperB: 'P3' })
    expect(keepForMode({ type: 0, paperId: 'P1', paperA: 'P2' })).toEqual({ type: 0, paperId: 'P1' })
    expect(keepForMode({ type: 2, paperId: 'P1', paperA: 'P2' })).toEqual({ type: 2 })
  })

  it.each([
    ['0', '固定', 'A卷'],
    [1, 'AB卷', 'B卷'],
    ['3', '自选', ''],
    ['7', '', ''],
    [null, '', ''],
  ])('%j reads as %j / %j', (value, mode, ab) => {
    expect(drawModeLabel(value)).toBe(mode)
    expect(abLabel(value)).toBe(ab)
  })

  it.each([
    ['1', true],
    ['12', true],
    ['0', false],
    ['01', false],
    ['2.5', false],
    ['-3', false],
    ['', false],
  ])('paper count %j accepted: %j', (text, accepted) => {
    expect(PAPER_COUNT_PATTERN.test(text)).toBe(accepted)
  })
})

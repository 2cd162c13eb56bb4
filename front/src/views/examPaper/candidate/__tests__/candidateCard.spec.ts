import { describe, expect, it } from 'vitest'

import { candidateRows, cardField, filledCandidateRows } from '../candidateCard'
import { candidatePhoto } from '../candidatePhoto'

const CARD = {
  nickName: '张三',
  schoolName: '星河职业学校',
  batch: '第一场',
  userName: '2024001',
  sfz: '110101200501011234',
  taskName: '期末考试',
  paperScore: 100,
  queNum: 12,
  answerTime: '90分钟',
  sex: '1',
}

describe('candidateRows', () => {
  it('lists the card in its fixed order, the session third', () => {
    expect(candidateRows(CARD)).toEqual([
      { label: '姓名', value: '张三' },
      { label: '学校', value: '星河职业学校' },
      { label: '考试场次', value: '第一场' },
      { label: '准考证号', value: '2024001' },
      { label: '身份证号', value: '110101200501011234' },
      { label: '试卷名称', value: '期末考试' },
      { label: '试卷总分', value: '100' },
      { label: '题目数量', value: '12' },
      { label: '考试时长', value: '90分钟' },
    ])
  })

  it.each([[''], [undefined]])('leaves the session out when it is %j', (batch) => {
    const labels = candidateRows({ ...CARD, batch }).map((row) => row.label)
    expect(labels).not.toContain('考试场次')
    expect(labels).toHaveLength(8)
  })

  it('shows an empty card (a stored list) as empty rows', () => {
    expect(candidateRows([]).every((row) => row.value === '')).toBe(true)
  })
})

describe('filledCandidateRows', () => {
  it('keeps only the rows with a value, in the card order', () => {
    expect(filledCandidateRows({ nickName: '张三', sfz: '', queNum: 0, taskName: null })).toEqual([
      { label: '姓名', value: '张三' },
      { label: '题目数量', value: '0' },
    ])
  })

  it.each([[null], [[]], ['张三']])('has no rows for the card %j', (card) => {
    expect(filledCandidateRows(card)).toEqual([])
  })
})

describe('cardField', () => {
  it.each([
    [CARD, 'sex', '1'],
    [CARD, 'paperScore', '100'],
    [{ sex: 0 }, 'sex', '0'],
    [{ sex: { value: '0' } }, 'sex', ''],
    [[], 'sex', ''],
    [undefined, 'nickName', ''],
  ] as const)('%j %s → %j', (card, key, expected) => {
    expect(cardField(card, key)).toBe(expected)
  })
})

describe('candidatePhoto', () => {
  it.each([
    ['http://x/a.png', '0', /^http:\/\/x\/a\.png$/],
    ['', '0', /\/female\.svg/],
    ['', 0, /\/female\.svg/],
    [undefined, '1', /\/male\.svg/],
    ['', undefined, /\/male\.svg/],
  ])('avatar %j, sex %j: %s', (avatar, sex, expected) => {
    expect(candidatePhoto(avatar, sex)).toMatch(expected)
  })
})

import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { useExamStore } from '@/store/modules/exam'

import { candidatePhoto } from '../candidatePhoto'
import { candidateRows } from '../candidateRows'
import { passwordMatches, passwordRequired } from '../examPasswordPrompt'
import { prepareEntry } from '../prepareEntry'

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

describe('candidatePhoto', () => {
  it.each([
    ['http://x/a.png', '0', 'http://x/a.png'],
    ['', '0', 'female'],
    [undefined, '1', 'male'],
    ['', undefined, 'male'],
  ])('avatar %j, sex %j: %s', (avatar, sex, expected) => {
    expect(candidatePhoto(avatar, sex)).toContain(expected)
  })
})

describe('the exam password rule', () => {
  it.each([
    ['1', false],
    ['0', true],
    ['', true],
    [undefined, true],
  ])('isExamPassword %j asks: %s', (isExamPassword, asks) => {
    expect(passwordRequired({ isExamPassword })).toBe(asks)
  })

  it.each([
    ['8888', '8888', true],
    ['8888 ', '8888', false],
    ['', '8888', false],
    ['', '', true],
    ['x', '', false],
    ['', undefined, true],
  ])('typed %j against %j matches: %s', (typed, examPassword, matches) => {
    expect(passwordMatches(typed, { examPassword })).toBe(matches)
  })
})

describe('prepareEntry', () => {
  beforeEach(() => {
    localStorage.clear()
    setActivePinia(createPinia())
    vi.spyOn(console, 'info').mockImplementation(() => undefined)
    localStorage.setItem('setExamId', 'T101')
    localStorage.setItem('selectedPaper', 'P201')
    localStorage.setItem('fileRandomNum', '111111')
    localStorage.setItem('lastExamKey', 'T101_P201')
    localStorage.setItem('temporaryId', 'old')
  })

  it('gives a new exam a new temporary id and a new workspace number', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0.5)
    prepareEntry('paperInfo')
    expect(useExamStore().examEnterMode).toBe('paperInfo')
    expect(localStorage.getItem('temporaryId')).toMatch(/^[0-9a-f]{16}$/)
    expect(localStorage.getItem('fileRandomNum')).toBe('550000')
    expect(localStorage.getItem('lastExamKey')).toBe('T101_P201')
  })

  it.each(['isBackExam', 'isBackPcExam'] as const)(
    'keeps the workspace number of a resumed exam (%s), but renews the temporary id',
    (flag) => {
      useExamStore()[flag] = true
      prepareEntry('infoEnter')
      expect(useExamStore().examEnterMode).toBe('infoEnter')
      expect(localStorage.getItem('fileRandomNum')).toBe('111111')
      expect(localStorage.getItem('temporaryId')).not.toBe('old')
    },
  )
})

import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { useExamStore } from '@/store/modules/exam'

import { passwordMatches, passwordRequired } from '../examPasswordPrompt'
import { prepareEntry } from '../prepareEntry'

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

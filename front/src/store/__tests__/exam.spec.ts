import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { ExamStorageWriteError } from '../modules/examStorage'
import { EXAM_DATA_KEYS, defaultPaperParams, useExamStore } from '../modules/exam'

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => vi.restoreAllMocks())

describe('a new exam store', () => {
  it('starts from defaults when no key is stored', () => {
    const exam = useExamStore()
    expect(exam.userName).toBeNull()
    expect(exam.examMode).toBe(-1)
    expect(exam.selectedPaper).toBe('')
    expect(exam.setExamId).toBe('')
    expect(exam.compressPath).toBe('')
    expect(exam.showExamPaper).toBe('')
    expect(exam.examQuestionList).toEqual([])
    expect(exam.educationPaperSchemeList).toEqual([])
    expect(exam.stuInfoPaper).toEqual([])
    expect(exam.clickedButtons).toEqual({})
    expect(exam.buttonEnable).toEqual({
      isContent: '0', isRepeat: '0', isAnswer: '0', driver: 'D', directory: 'KSWJ', warn: '',
    })
    expect(exam.examTime).toEqual({ startTime: '', endTime: '', allowSubmission: '0' })
    expect(exam.isFirstLogin).toBe(true)
    expect(exam.examEnterMode).toBe('infoEnter')
  })

  it('reads back what another window stored', () => {
    localStorage.setItem('refreshLogoutName', '2024001')
    localStorage.setItem('examMode', '1')
    localStorage.setItem('examQuestionList', JSON.stringify([{ quId: 'q1' }]))
    localStorage.setItem('stuInfoPaper', JSON.stringify({ nickName: '张三' }))
    localStorage.setItem('clickedButtons', JSON.stringify({ q1: 'q1' }))
    localStorage.setItem('buttonEnable', JSON.stringify({ driver: 'E' }))
    const exam = useExamStore()
    expect(exam.userName).toBe('2024001')
    expect(exam.examMode).toBe(1)
    expect(exam.examQuestionList).toEqual([{ quId: 'q1' }])
    expect(exam.stuInfoPaper).toEqual({ nickName: '张三' })
    expect(exam.clickedButtons).toEqual({ q1: 'q1' })
    // Parameters are not read back: a new window shows the defaults.
    expect(exam.buttonEnable.driver).toBe('D')
  })

  it.each([
    ['examQuestionList', '[{"quId":', 'examQuestionList', []],
    ['examQuestionList', '{"quId":"q1"}', 'examQuestionList', []],
    ['educationPaperSchemeList', 'not json', 'educationPaperSchemeList', []],
    ['educationPaperSchemeList', '[1,2]', 'educationPaperSchemeList', []],
    ['stuInfoPaper', '{nickName', 'stuInfoPaper', []],
    ['stuInfoPaper', '"text"', 'stuInfoPaper', []],
    ['clickedButtons', 'not json', 'clickedButtons', {}],
    ['clickedButtons', '[1]', 'clickedButtons', {}],
    ['examMode', 'abc', 'examMode', -1],
  ] as const)('falls back when %s holds %s', (key, text, field, expected) => {
    localStorage.setItem(key, text)
    const exam = useExamStore()
    expect(exam[field]).toEqual(expected)
  })
})

describe('setters', () => {
  it('assign the field and write the key as text or JSON', () => {
    const exam = useExamStore()
    exam.setExamMode(3)
    exam.setSelectedPaper('P201')
    exam.setIsAnswerView(true)
    exam.setButtonEnable({ usb: '0' })
    exam.pushClickedButton({ q1: 'q1' })
    expect(localStorage.getItem('examMode')).toBe('3')
    expect(localStorage.getItem('selectedPaper')).toBe('P201')
    expect(localStorage.getItem('isAnswerView')).toBe('true')
    expect(JSON.parse(localStorage.getItem('buttonEnable')!)).toEqual({ usb: '0' })
    expect(exam.clickedButtons).toEqual({ q1: 'q1' })
  })

  it('keeps the proctor password of the parameters in memory only', () => {
    const exam = useExamStore()
    exam.setButtonEnable({ isExamPassword: '0', examPassword: '8888', usb: '0' })
    expect(exam.buttonEnable.examPassword).toBe('8888')
    expect(JSON.parse(localStorage.getItem('buttonEnable')!)).toEqual({ isExamPassword: '0', usb: '0' })
    expect(localStorage.getItem('buttonEnable')).not.toContain('8888')
  })

  it('keeps a database table name once', () => {
    const exam = useExamStore()
    exam.pushMysqlQuestion('stu_score')
    exam.pushMysqlQuestion('stu_score')
    expect(exam.mysqlQuestionList).toEqual(['stu_score'])
  })

  it('reports a paper too large for local storage instead of passing silently', () => {
    const exam = useExamStore()
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError')
    })
    const paper = [{ quId: 'q1', content: 'x'.repeat(100) }]
    expect(() => exam.setExamQuestionList(paper)).toThrow(ExamStorageWriteError)
    expect(() => exam.setExamQuestionList(paper)).toThrow(/examQuestionList.*存储空间可能已满/)
  })
})

describe('getFileRandomNum', () => {
  it('keeps the number for the same task and paper and draws a new one for another', () => {
    const exam = useExamStore()
    exam.setSetExamId('T101')
    exam.setSelectedPaper('P201')
    const first = exam.getFileRandomNum()
    expect(exam.getFileRandomNum()).toBe(first)
    expect(localStorage.getItem('lastExamKey')).toBe('T101_P201')

    vi.spyOn(Math, 'random').mockReturnValue(first === '100000' ? 0.5 : 0)
    exam.setSelectedPaper('P202')
    const second = exam.getFileRandomNum()
    expect(second).not.toBe(first)
    expect(localStorage.getItem('lastExamKey')).toBe('T101_P202')
  })

  it('reads the task and paper from local storage, not from the fields', () => {
    const exam = useExamStore()
    localStorage.setItem('setExamId', 'T1')
    localStorage.setItem('selectedPaper', 'P1')
    exam.getFileRandomNum()
    expect(localStorage.getItem('lastExamKey')).toBe('T1_P1')
    localStorage.clear()
    exam.getFileRandomNum()
    expect(localStorage.getItem('lastExamKey')).toBe('null_null')
  })

  it('draws a new number when forced', () => {
    const exam = useExamStore()
    const random = vi.spyOn(Math, 'random').mockReturnValue(0.25)
    const first = exam.getFileRandomNum()
    random.mockReturnValue(0.75)
    expect(exam.getFileRandomNum(true)).not.toBe(first)
  })

  it.each([
    [0, '100000'],
    [0.999999999, '999999'],
    [0.5, '550000'],
  ])('maps the draw %f to %s (range 100000 to 999999)', (draw, expected) => {
    vi.spyOn(Math, 'random').mockReturnValue(draw)
    expect(useExamStore().getFileRandomNum(true)).toBe(expected)
  })

  it('draws anew after deleteFileRandomNum', () => {
    const exam = useExamStore()
    const random = vi.spyOn(Math, 'random').mockReturnValue(0.1)
    exam.getFileRandomNum()
    exam.deleteFileRandomNum()
    expect(localStorage.getItem('fileRandomNum')).toBeNull()
    random.mockReturnValue(0.2)
    expect(exam.getFileRandomNum()).toBe('280000')
  })
})

describe('clearExamData', () => {
  it('resets the exam fields, removes exactly its keys and keeps the rest', () => {
    const exam = useExamStore()
    exam.setExamMode(1)
    exam.setSelectedPaper('P201')
    exam.setSetExamId('T101')
    exam.setExamQuestionList([{ quId: 'q1' }])
    exam.setEducationPaperSchemeList([{ schemeId: 's1' }])
    exam.setShowExamPaper('paper text')
    exam.setStuInfoPaper({ nickName: '张三' })
    exam.setIsAnswerView(true)
    exam.setIsMinView(true)
    exam.setButtonEnable({ usb: '0', driver: 'E' })
    exam.setExamTime({ startTime: 'a', endTime: 'b', allowSubmission: '5' })
    exam.setChoiceAnswer('q1', 'a1')
    exam.pushClickedButton({ q1: 'q1' })
    exam.setWorkspaceRestored(true)
    exam.getFileRandomNum()
    exam.wrongNum = 4
    localStorage.setItem('compressPath', 'D:\\KSWJ\\u\\1.zip')

    exam.clearExamData()

    for (const key of EXAM_DATA_KEYS) expect(localStorage.getItem(key)).toBeNull()
    expect(EXAM_DATA_KEYS).toHaveLength(12)
    expect(localStorage.getItem('examMode')).toBe('1')
    expect(localStorage.getItem('showExamPaper')).toBe('paper text')
    expect(localStorage.getItem('stuInfoPaper')).not.toBeNull()
    expect(localStorage.getItem('compressPath')).not.toBeNull()
    expect(exam.selectedPaper).toBe('')
    expect(exam.setExamId).toBe('')
    expect(exam.examQuestionList).toEqual([])
    expect(exam.educationPaperSchemeList).toEqual([])
    expect(exam.isAnswerView).toBe(false)
    expect(exam.choiceAnswer).toEqual({})
    expect(exam.clickedButtons).toEqual({})
    expect(exam.isWorkspaceRestored).toBe(false)
    expect(exam.buttonEnable).toEqual(defaultPaperParams())
    // Left in memory as they were.
    expect(exam.examMode).toBe(1)
    expect(exam.isMinView).toBe(true)
    expect(exam.examTime.allowSubmission).toBe('5')
    expect(exam.stuInfoPaper).toEqual({ nickName: '张三' })
    expect(exam.wrongNum).toBe(4)
  })
})

describe('the restored-workspace flag', () => {
  it('starts off, is written by its setter and read back by a new store', () => {
    const exam = useExamStore()
    expect(exam.isWorkspaceRestored).toBe(false)
    exam.setWorkspaceRestored(true)
    expect(exam.isWorkspaceRestored).toBe(true)
    expect(localStorage.getItem('isWorkspaceRestored')).toBe('true')

    setActivePinia(createPinia())
    expect(useExamStore().isWorkspaceRestored).toBe(true)
  })

  it('is forgotten by clearExamData', () => {
    const exam = useExamStore()
    exam.setWorkspaceRestored(true)
    exam.clearExamData()
    expect(localStorage.getItem('isWorkspaceRestored')).toBeNull()
    setActivePinia(createPinia())
    expect(useExamStore().isWorkspaceRestored).toBe(false)
  })

  it.each([['false'], ['yes'], ['']])('reads %j as off', (text) => {
    localStorage.setItem('isWorkspaceRestored', text)
    expect(useExamStore().isWorkspaceRestored).toBe(false)
  })
})

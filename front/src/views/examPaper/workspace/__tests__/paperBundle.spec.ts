import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'

import type { PaperBundle } from '@/api/exam/paper'
import { useExamStore } from '@/store/modules/exam'
import { formatExamQuestions } from '@/views/examPaper/paperText'

import { PaperBundleShapeError, storePaperBundle } from '../paperBundle'

const BUNDLE: PaperBundle = {
  paperId: 'P202',
  taskId: 'T102',
  examQuestionList: [
    { quId: 'q1', schemeId: 's1', subjectName: '单选题', content: '<p>一加一</p>', answerList: [{ answerId: 'a', content: '2' }] },
  ],
  educationPaperSchemeList: [{ schemeId: 's1', spName: '单选题', quTitle: '一、单选题' }],
  stuInfoPaper: { nickName: '张三', taskName: '练习任务' },
  educationPaperParam: { isContent: '0', driver: 'D', directory: 'KSWJ' },
  educationPaperSession: { startTime: '2026-03-01 08:00', endTime: '2026-03-01 10:00', allowSubmission: '30' },
}

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
})

describe('loading a paper into the store', () => {
  it('sets every part of the paper, in memory and in storage for the other windows', () => {
    storePaperBundle(BUNDLE)
    const store = useExamStore()
    expect(store.examQuestionList).toEqual(BUNDLE.examQuestionList)
    expect(store.educationPaperSchemeList).toEqual(BUNDLE.educationPaperSchemeList)
    expect(store.showExamPaper).toBe(formatExamQuestions(BUNDLE.examQuestionList, BUNDLE.educationPaperSchemeList))
    expect(store.showExamPaper).toContain('一加一')
    expect(store.selectedPaper).toBe('P202')
    expect(store.stuInfoPaper).toEqual(BUNDLE.stuInfoPaper)
    expect(store.buttonEnable).toEqual(BUNDLE.educationPaperParam)
    expect(store.examTime).toEqual(BUNDLE.educationPaperSession)
    expect(JSON.parse(localStorage.getItem('examQuestionList') ?? '')).toEqual(BUNDLE.examQuestionList)
    expect(localStorage.getItem('selectedPaper')).toBe('P202')
    expect(JSON.parse(localStorage.getItem('buttonEnable') ?? '')).toEqual(BUNDLE.educationPaperParam)
    expect(JSON.parse(localStorage.getItem('examTime') ?? '')).toEqual(BUNDLE.educationPaperSession)
  })

  it('leaves the session alone when the paper has none', () => {
    const store = useExamStore()
    const before = { ...store.examTime }
    storePaperBundle({ ...BUNDLE, educationPaperSession: null })
    expect(store.examTime).toEqual(before)
    expect(localStorage.getItem('examTime')).toBeNull()
  })

  it.each([
    ['no record', null],
    ['no paper id', { ...BUNDLE, paperId: '' }],
    ['questions that are no list', { ...BUNDLE, examQuestionList: 'x' }],
    ['schemes that are no list', { ...BUNDLE, educationPaperSchemeList: undefined }],
  ])('refuses a bundle with %s and keeps the store as it was', (_name, bundle) => {
    expect(() => storePaperBundle(bundle as unknown as PaperBundle)).toThrow(PaperBundleShapeError)
    expect(useExamStore().selectedPaper).toBe('')
    expect(localStorage.getItem('examQuestionList')).toBeNull()
  })
})

// A small paper: two choice questions and two operation questions in two sections.

import { useExamStore } from '@/store/modules/exam'
import type { ExamQuestion, SchemeRecord } from '@/views/examPaper/workspace/types'

export const SCHEMES: SchemeRecord[] = [
  { schemeId: 's1', spName: '选择题', quTitle: '单选题', subtotalScore: '4', quNumbers: 2, quScores: '2', sort: 1 },
  { schemeId: 's2', spName: '文字', quTitle: '文字处理', subtotalScore: '20', quNumbers: 2, quScores: '10', sort: 2 },
]

export const QUESTIONS: ExamQuestion[] = [
  {
    quId: 'q1',
    quNum: '1',
    schemeId: 's1',
    subjectName: '选择题',
    content: '<p>一</p>',
    answerList: [
      { answerId: 'a11', content: '甲', isRight: '1' },
      { answerId: 'a12', content: '乙', isRight: '0' },
    ],
  },
  { quId: 'q2', quNum: '2', schemeId: 's1', subjectName: '选择题', content: '<p>二</p>', answerList: [] },
  {
    quId: 'q3',
    quNum: '3',
    schemeId: 's2',
    subjectName: '文字',
    content: '<p>打开素材</p><img src="/m/a.png" alt="样张" style="width:10px" onerror="x()"><p>后</p>',
  },
  { quId: 'q4', schemeId: 's2', subjectName: '文字', content: '' },
]

export const ROOT = 'D:\\KSWJ\\2024001\\123456'

/** Puts the paper into a fresh store, as the information-entry page leaves it. */
export function seedPaper(): void {
  localStorage.setItem('refreshLogoutName', '2024001')
  localStorage.setItem('fileRandomNum', '123456')
  const exam = useExamStore()
  exam.userName = '2024001'
  exam.setSelectedPaper('P1')
  exam.setExamQuestionList(QUESTIONS)
  exam.setEducationPaperSchemeList(SCHEMES)
}

// Marking a question answered or opened: in the page, in the store (and so in local storage for
// the other windows) and with the judge. The judge's failure is logged only: the mark is what the
// student sees, the record is the judge's copy of it.

import { judgementForButtonToJson } from '@/api/exam/judge'
import { useExamStore } from '@/store/modules/exam'

import type { ExamPageState } from '../page/examPageState'

import { questionRecord } from './examIdentity'
import { TEXT } from './navTexts'

/** Adds the question to `clickedButtons` and records it, unless it is already there. */
export async function markAnswered(state: ExamPageState, questionId: string): Promise<void> {
  if (questionId in state.clickedButtons.value) return
  const marks = { ...state.clickedButtons.value, [questionId]: questionId }
  state.clickedButtons.value = marks
  useExamStore().pushClickedButton(marks)
  try {
    await judgementForButtonToJson(questionRecord(state, questionId))
  } catch (error) {
    console.error(TEXT.recordAnsweredFailedLog, error)
  }
}

// Who and what the judge records belong to: the signed-in student, the paper and the page's
// workspace root.

import type { ChoiceAnswerRequest } from '@/api/exam/judge'
import { useExamStore } from '@/store/modules/exam'
import { useUserStore } from '@/store/modules/user'
import { workspaceRoot } from '@/views/examPaper/workspace/workspaceFolder'

import type { ExamPageState } from '../page/examPageState'

/** The workspace root of the page, from its own workspace number. */
export function pageWorkspaceRoot(state: ExamPageState): string {
  const exam = useExamStore()
  return workspaceRoot(exam.buttonEnable, exam.userName, state.fileRandomNum.value)
}

export function studentId(): string {
  return String(useUserStore().getUser.id)
}

/** The fields every record of a question carries, without the answer. */
export function questionRecord(
  state: ExamPageState,
  questionId: string,
): Omit<ChoiceAnswerRequest, 'choiceAnswerId'> {
  return {
    filePath: pageWorkspaceRoot(state),
    paperId: useExamStore().selectedPaper,
    stuId: studentId(),
    questionId,
  }
}

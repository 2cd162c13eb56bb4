// What both entry pages do when they show: note the way in, give the attempt a new temporary id
// and, unless an exam is resumed, a new workspace number (and so a fresh workspace folder).

import { useExamStore } from '@/store/modules/exam'
import { generateTemporaryId, setTemporaryId } from '@/utils/temporaryId'

export type EntryMode = 'infoEnter' | 'paperInfo'

export function prepareEntry(mode: EntryMode): void {
  const exam = useExamStore()
  console.info('[考试] 进入考试:', { entry: mode, isBackExam: exam.isBackExam, isBackPcExam: exam.isBackPcExam })
  exam.examEnterMode = mode
  setTemporaryId(generateTemporaryId())
  if (!exam.isBackExam && !exam.isBackPcExam) {
    exam.deleteFileRandomNum()
    exam.getFileRandomNum()
  }
}

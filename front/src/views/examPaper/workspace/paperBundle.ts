// Loading a paper into the exam store: the one place that knows which setters a paper bundle
// feeds, for the task lists, the result page and the resume after sign-in alike.

import type { PaperBundle } from '@/api/exam/paper'
import { useExamStore } from '@/store/modules/exam'
import { isRecord } from '@/utils/typeGuards'
import { formatExamQuestions } from '@/views/examPaper/paperText'

/** Thrown when a paper call answers with something that is not a paper bundle. */
export class PaperBundleShapeError extends Error {
  constructor(detail: string) {
    super(`试卷数据格式不正确: ${detail}`)
    this.name = 'PaperBundleShapeError'
  }
}

function checkShape(bundle: unknown): asserts bundle is PaperBundle {
  if (!isRecord(bundle)) throw new PaperBundleShapeError('不是对象')
  const paperId = bundle.paperId
  if ((typeof paperId !== 'string' && typeof paperId !== 'number') || String(paperId) === '') {
    throw new PaperBundleShapeError('缺少 paperId')
  }
  if (!Array.isArray(bundle.examQuestionList)) {
    throw new PaperBundleShapeError('examQuestionList 不是列表')
  }
  if (!Array.isArray(bundle.educationPaperSchemeList)) {
    throw new PaperBundleShapeError('educationPaperSchemeList 不是列表')
  }
}

/**
 * Puts the paper into the exam store (and so into local storage for the other windows): questions,
 * schemes, the paper text, the paper id, the candidate card, the paper parameters and, when the
 * paper has one, its session. Throws `PaperBundleShapeError` before touching the store when the
 * bundle is malformed, and `ExamStorageWriteError` when local storage refuses a key.
 */
export function storePaperBundle(bundle: PaperBundle): void {
  checkShape(bundle)
  const store = useExamStore()
  store.setExamQuestionList(bundle.examQuestionList)
  store.setEducationPaperSchemeList(bundle.educationPaperSchemeList)
  store.setShowExamPaper(
    formatExamQuestions(bundle.examQuestionList, bundle.educationPaperSchemeList),
  )
  store.setSelectedPaper(String(bundle.paperId))
  store.setStuInfoPaper(isRecord(bundle.stuInfoPaper) ? bundle.stuInfoPaper : {})
  if (isRecord(bundle.educationPaperParam)) store.setButtonEnable(bundle.educationPaperParam)
  if (isRecord(bundle.educationPaperSession)) store.setExamTime(bundle.educationPaperSession)
}

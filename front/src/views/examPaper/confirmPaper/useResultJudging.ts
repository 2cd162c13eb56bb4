// The result page's judging: every question type of the paper judged by the local judge, the
// score asked for, the monitoring ended. The page shows what these values say.

import { computed, ref } from 'vue'

import { getStuSource, judgeQuestionType } from '@/api/exam/judge'
import type { JudgeRequest } from '@/api/exam/judge'
import { endMonitor } from '@/api/exam/result'
import { useExamStore } from '@/store/modules/exam'
import { useUserStore } from '@/store/modules/user'

import { judgeTypesSerially } from './judgePaper'
import { RESULT_TEXT } from './resultTexts'

export interface ResultRow {
  label: string
  value: string
  /** Shown only when the paper parameters ask for it. */
  visible: boolean
}

function text(value: unknown): string {
  return typeof value === 'string' || typeof value === 'number' ? String(value) : ''
}

export function useResultJudging(workspaceRoot: () => string | null) {
  const exam = useExamStore()
  const user = useUserStore()
  const showCard = ref(true)
  const progress = ref(0)
  const ShowSubject = ref('')
  const allScore = ref<number | string | null>(null)

  const examInfo = computed<ResultRow[]>(() => {
    const record = exam.stuInfoReqVo
    const name = text(record.nickName) || user.getUser.nickname
    return [
      { label: RESULT_TEXT.rowName, value: name, visible: true },
      {
        label: RESULT_TEXT.rowBatch,
        value: text(record.batch),
        visible: exam.buttonEnable.isSession === '0',
      },
      { label: RESULT_TEXT.rowRemaining, value: text(exam.remainingTime), visible: true },
      {
        label: RESULT_TEXT.rowScore,
        value: `${allScore.value === null ? 0 : text(allScore.value)}${RESULT_TEXT.points}`,
        visible: exam.buttonEnable.isScore === '0',
      },
    ]
  })

  function attempt(): Omit<JudgeRequest, 'filePath'> {
    return {
      stuId: String(user.getUser.id),
      paperId: exam.selectedPaper,
      schoolName: localStorage.getItem('examServerName') ?? '',
    }
  }

  function askScore(): void {
    getStuSource(attempt())
      .then((score) => {
        allScore.value = typeof score === 'number' || typeof score === 'string' ? score : 0
        exam.stuInfoReqVo = { ...exam.stuInfoReqVo, score: allScore.value }
        progress.value = 100
        ShowSubject.value = RESULT_TEXT.finished
      })
      .catch((error: unknown) => console.error('[考试结果] 获取成绩失败:', error))
  }

  async function fetchPapersSerially(): Promise<void> {
    const root = workspaceRoot()
    await judgeTypesSerially(
      exam.educationPaperSchemeList,
      (type) => judgeQuestionType(type, { ...attempt(), filePath: root ?? '' }),
      {
        progress: (value) => (progress.value = value),
        subject: (value) => (ShowSubject.value = value),
      },
    )
    askScore()
    showCard.value = false
    const { stuId, paperId } = attempt()
    endMonitor({ stuId, paperId }).catch((error: unknown) =>
      console.error('[考试结果] 结束监考失败:', error),
    )
  }

  return { showCard, progress, ShowSubject, allScore, examInfo, fetchPapersSerially }
}

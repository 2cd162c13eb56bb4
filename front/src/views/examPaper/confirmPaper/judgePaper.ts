// Judging a submitted paper type by type, one after the other, reporting progress as it goes.

import { JudgeRequestError } from '@/api/exam/judge'
import type { SchemeRecord } from '@/views/examPaper/workspace/types'

import { distinctSchemeNames, judgeTypeOf, judgingProgress } from './judgeTypes'
import { RESULT_TEXT } from './resultTexts'

export interface JudgingReport {
  progress(value: number): void
  subject(text: string): void
}

/** Judges each type of `schemes` with `judge(type)`; a failed type does not stop the next. */
export async function judgeTypesSerially(
  schemes: readonly SchemeRecord[],
  judge: (type: string) => Promise<unknown>,
  report: JudgingReport,
): Promise<void> {
  const names = distinctSchemeNames(schemes)
  let done = 0
  for (const name of names) {
    const type = judgeTypeOf(name)
    if (type !== null) {
      report.subject(RESULT_TEXT.judging(name))
      try {
        await judge(type)
        report.subject(RESULT_TEXT.judged(name))
      } catch (error) {
        console.error(`[考试结果] ${name} 判分失败:`, error)
        report.subject(
          error instanceof JudgeRequestError ? RESULT_TEXT.judgeFailed(name) : RESULT_TEXT.judgeError(name),
        )
      }
    }
    done += 1
    report.progress(judgingProgress(done, names.length))
  }
}

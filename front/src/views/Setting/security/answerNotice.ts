import { ElMessage } from 'element-plus'

import type { AnswerFailure } from './edgeAnswers'

/** Tells the student, without blocking the page, that an answer was not recorded. */
export function showAnswerFailure(failure: AnswerFailure): void {
  ElMessage({
    type: failure.wrongQuestion ? 'warning' : 'error',
    message: failure.message,
    duration: 6000,
    showClose: true,
    customClass: 'edge-answer-message',
  })
}

export const UNRECORDED_HINT = '以上更改尚未记录，下次更改本区域的设置时将自动重新提交。'

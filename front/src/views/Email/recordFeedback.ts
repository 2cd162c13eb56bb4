// How the mail window tells the student that an answer was not recorded: a toast that stays long
// enough to read, a warning when the main window shows another question, an error otherwise.

import { ElMessage } from '@/plugins/elementFeedback'

import { isWrongQuestion, recordFailureText } from './answerRecorder'
import { ERROR_TOAST_MS, RECORD_FAILED_PREFIX } from './mailTexts'

/** `prefix` names the action; the shared prefix when none is given. */
export function recordFailureMessage(error: unknown, prefix?: string): string {
  if (prefix !== undefined) return `${prefix}${recordFailureText(error)}`
  // The wrong-question text already says that nothing was recorded.
  return isWrongQuestion(error) ? recordFailureText(error) : `${RECORD_FAILED_PREFIX}${recordFailureText(error)}`
}

export function showRecordFailure(error: unknown, prefix?: string): string {
  const message = recordFailureMessage(error, prefix)
  ElMessage({ type: isWrongQuestion(error) ? 'warning' : 'error', message, duration: ERROR_TOAST_MS })
  return message
}

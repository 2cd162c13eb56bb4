// The paper as the score details show it: a question list (or its JSON text) written out as
// paper text, other text as it is; both as HTML for the sanitiser.

import { formatExamQuestions, formatWarnInfo, NO_DATA_TEXT } from '@/views/examPaper/paperText'

export function paperContentHtml(showExamPaper: unknown): string {
  if (Array.isArray(showExamPaper) || typeof showExamPaper === 'string') {
    // A text that is not a JSON list comes back unchanged from the first step.
    return formatWarnInfo(formatExamQuestions(showExamPaper))
  }
  return NO_DATA_TEXT
}

/** A score to one decimal; anything that is not a number is shown as it is. */
export function oneDecimal(value: unknown): string {
  const number = typeof value === 'number' ? value : Number(value)
  if (value === null || value === undefined || value === '' || Number.isNaN(number)) {
    return typeof value === 'string' ? value : ''
  }
  return number.toFixed(1)
}

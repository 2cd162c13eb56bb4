// Records the mail client's answers with the local judge, each against the question the main
// window shows at that moment (read from local storage by the shared answer module).

import { WrongQuestionError, postDummyAnswer } from '@/api/exam/dummyAnswer'
import type { DummyAnswerRequest, DummySubject } from '@/api/exam/dummyAnswer'

import { emailAnswerKey, encodeAnswerValue } from './answerKeys'
import type { EmailAnswer } from './answerKeys'

export const MAIL_SUBJECT: DummySubject = '邮箱'
const COMPONENT_NAME = '邮件'

// Answers go out one at a time, in the order they were made: two quick changes of one control
// must reach the judge in that order, or its last value would not be what the screen shows.
let queue: Promise<unknown> = Promise.resolve()

/**
 * Logs the answer and posts it; resolves with the request once the judge took it. Rejects with
 * the shared module's errors: `WrongQuestionError` / `DummyAnswerContextError` (nothing was
 * posted) or `DummyAnswerPostError` (the judge did not take it).
 */
export function updateEmailSetting(
  actionLabel: string,
  answer: EmailAnswer,
): Promise<DummyAnswerRequest> {
  console.info(`[${COMPONENT_NAME}] ${actionLabel}:`, {
    category: answer.category,
    key: answer.key,
    value: answer.value,
    timestamp: new Date().toISOString(),
  })
  const key = emailAnswerKey(answer)
  const value = encodeAnswerValue(answer)
  // The question is looked up when the answer's turn comes, so it goes to the question shown then.
  const posted = queue.then(() => postDummyAnswer(MAIL_SUBJECT, key, value))
  queue = posted.catch(() => undefined)
  return posted
}

/** Navigation and user-action notes: accepted and dropped, nothing of them is recorded. */
export function trackEmailAction(type: string, details?: unknown): void {
  void type
  void details
}

/** What went wrong with a record, in the words the student reads. */
export function recordFailureText(error: unknown): string {
  return error instanceof Error ? error.message : String(error)
}

/** True when nothing was posted because the main window shows another question. */
export function isWrongQuestion(error: unknown): error is WrongQuestionError {
  return error instanceof WrongQuestionError
}

export type RecordOutcome =
  | { ok: true; requests: DummyAnswerRequest[] }
  | { ok: false; error: unknown; recorded: number }

/**
 * Records the answers one after the other, each waited for; the first failure stops the rest,
 * so a mail is either recorded whole or reported as not sent.
 */
export async function recordInOrder(
  actionLabel: string,
  answers: readonly EmailAnswer[],
): Promise<RecordOutcome> {
  const requests: DummyAnswerRequest[] = []
  for (const answer of answers) {
    try {
      requests.push(await updateEmailSetting(actionLabel, answer))
    } catch (error) {
      return { ok: false, error, recorded: requests.length }
    }
  }
  return { ok: true, requests }
}

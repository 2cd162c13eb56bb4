// Choice answers on their way to the local judge. A choice the judge did not take is never
// passed off as saved: the student is told, the choice stays pending, and it is sent again with
// the next choice and, at the latest, by the submission before the workspace is packed.

import { ref } from 'vue'
import type { Ref } from 'vue'

import { saveSelectQuestion } from '@/api/exam/judge'
import type { ChoiceAnswerRequest } from '@/api/exam/judge'
import { ElMessage } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'

import type { ExamPageState } from '../page/examPageState'

import { markAnswered } from './answeredMarks'
import { questionRecord } from './examIdentity'
import { TEXT } from './navTexts'

export interface ChoiceRecorder {
  recordChoice(questionId: string, answerId: string): Promise<void>
  /** Re-sends choices that did not reach the judge; resolves with how many are still unsaved. */
  flushPendingChoices(): Promise<number>
  /**
   * Sends choices made before this page (a return to the paper), as pending ones: one the judge
   * does not take stays pending for the next choice and the hand-in. Resolves with how many are
   * still unsaved.
   */
  resendChoices(answers: ReadonlyArray<readonly [questionId: string, answerId: string]>): Promise<number>
  pendingCount: Readonly<Ref<number>>
}

export function useChoiceRecorder(state: ExamPageState): ChoiceRecorder {
  /** The latest unsaved choice of each question. */
  const pending = new Map<string, ChoiceAnswerRequest>()
  const pendingCount = ref(0)
  // One send at a time, in the order the student chose: the judge keeps the last answer it got,
  // so an older choice must never overtake a newer one of the same question.
  let queue: Promise<unknown> = Promise.resolve()

  function enqueue<T>(task: () => Promise<T>): Promise<T> {
    const run = queue.then(task)
    queue = run.catch(() => undefined)
    return run
  }

  async function send(request: ChoiceAnswerRequest): Promise<boolean> {
    try {
      await saveSelectQuestion(request)
      // A newer choice of the same question may have been queued meanwhile; it stays pending.
      if (pending.get(request.questionId) === request) pending.delete(request.questionId)
      return true
    } catch (error) {
      console.error(TEXT.saveChoiceFailedLog, error)
      return false
    } finally {
      pendingCount.value = pending.size
    }
  }

  async function sendAll(requests: readonly ChoiceAnswerRequest[]): Promise<boolean> {
    let allSaved = true
    for (const request of requests) allSaved = (await send(request)) && allSaved
    return allSaved
  }

  async function recordChoice(questionId: string, answerId: string): Promise<void> {
    useExamStore().setChoiceAnswer(questionId, answerId)
    const request: ChoiceAnswerRequest = {
      ...questionRecord(state, questionId),
      choiceAnswerId: answerId,
    }
    const earlier = [...pending.values()].filter((entry) => entry.questionId !== questionId)
    pending.set(questionId, request)
    pendingCount.value = pending.size
    const { saved, earlierSaved } = await enqueue(async () => ({
      earlierSaved: await sendAll(earlier),
      saved: await send(request),
    }))
    if (!saved || !earlierSaved) {
      ElMessage({ type: 'error', message: TEXT.choiceNotSaved, grouping: true })
    } else if (earlier.length > 0) {
      ElMessage({ type: 'success', message: TEXT.choicesSavedAfterRetry, grouping: true })
    }
    await markAnswered(state, questionId)
  }

  function flushPendingChoices(): Promise<number> {
    return enqueue(async () => {
      await sendAll([...pending.values()])
      return pending.size
    })
  }

  function resendChoices(
    answers: ReadonlyArray<readonly [questionId: string, answerId: string]>,
  ): Promise<number> {
    for (const [questionId, answerId] of answers) {
      // A choice made on this page since is newer than the stored one.
      if (pending.has(questionId)) continue
      pending.set(questionId, { ...questionRecord(state, questionId), choiceAnswerId: answerId })
    }
    pendingCount.value = pending.size
    return flushPendingChoices()
  }

  return { recordChoice, flushPendingChoices, resendChoices, pendingCount }
}

// Records the judged controls of "隐私、搜索和服务" with the local judge, each change at once.
// An answer that was refused (another question is open in the main window) or not taken by the
// judge stays "unrecorded"; the next change of any judged control posts it again with the
// control's state at that moment, so the judge ends up with what the screen shows.
import { ref } from 'vue'
import type { Ref } from 'vue'

import { postDummyAnswer, WrongQuestionError } from '@/api/exam/dummyAnswer'
import type { DummyAnswerValue } from '@/api/exam/dummyAnswer'

export const EDGE_SUBJECT = 'windows网络设置'

export type EdgeAnswerKey = 'maskDisplay' | 'protectionLevel' | 'inPrivateSwitch'
export type ProtectionLevel = 'basic' | 'balance' | 'strict'

/** The judged values as last set on screen (start values as the judge expects them). */
export interface EdgeAnswers {
  maskDisplay: boolean
  protectionLevel: ProtectionLevel
  inPrivateSwitch: boolean
}

export function startAnswers(): EdgeAnswers {
  return { maskDisplay: true, protectionLevel: 'basic', inPrivateSwitch: false }
}

export type PostAnswer = (key: EdgeAnswerKey, value: DummyAnswerValue) => Promise<unknown>

export interface AnswerFailure {
  /** Refused before posting because the main window shows another question. */
  wrongQuestion: boolean
  message: string
}

export interface EdgeAnswerRecorder {
  /** `tempRes`: the judged state, mirrored on every change. */
  tempRes: Ref<EdgeAnswers>
  /** Keys whose latest state the judge does not have yet. */
  unrecorded: Ref<EdgeAnswerKey[]>
  /** The failure that left keys unrecorded; null once everything is recorded. */
  failure: Ref<AnswerFailure | null>
  record<K extends EdgeAnswerKey>(key: K, value: EdgeAnswers[K]): Promise<void>
}

const postToJudge: PostAnswer = (key, value) => postDummyAnswer(EDGE_SUBJECT, key, value)

export function createEdgeAnswerRecorder(
  post: PostAnswer = postToJudge,
  onFailure: (failure: AnswerFailure) => void = () => undefined,
): EdgeAnswerRecorder {
  const tempRes = ref<EdgeAnswers>(startAnswers())
  const pending = new Set<EdgeAnswerKey>()
  const unrecorded = ref<EdgeAnswerKey[]>([])
  const failure = ref<AnswerFailure | null>(null)
  // Only the latest post of a key decides whether that key is recorded.
  const latest = new Map<EdgeAnswerKey, number>()
  let sequence = 0
  // One post at a time, in the order of the changes: two quick clicks on different cards must
  // reach the judge in that order, or its last value would not be the one on screen.
  let queue: Promise<unknown> = Promise.resolve()

  function publish(): void {
    unrecorded.value = [...pending]
    if (pending.size === 0) failure.value = null
  }

  /**
   * Posts `value`, or for a control posted again its state at the moment it is sent; resolves
   * with the error, if any.
   */
  async function postLatest(key: EdgeAnswerKey, value?: DummyAnswerValue): Promise<unknown> {
    const ticket = ++sequence
    latest.set(key, ticket)
    try {
      await post(key, value ?? tempRes.value[key])
      if (latest.get(key) === ticket) pending.delete(key)
      return undefined
    } catch (error) {
      if (latest.get(key) === ticket) pending.add(key)
      return error
    } finally {
      publish()
    }
  }

  function enqueue(key: EdgeAnswerKey, value?: DummyAnswerValue): Promise<unknown> {
    const run = queue.then(() => postLatest(key, value))
    queue = run
    return run
  }

  async function record<K extends EdgeAnswerKey>(key: K, value: EdgeAnswers[K]): Promise<void> {
    tempRes.value = { ...tempRes.value, [key]: value }
    const again = [...pending].filter((other) => other !== key)
    const runs = [enqueue(key, value), ...again.map((other) => enqueue(other))]
    const errors = (await Promise.all(runs)).filter((error) => error !== undefined)
    // Nothing is lost when a later post of the same control went through.
    if (errors.length === 0 || pending.size === 0) return
    const first = errors[0]
    const next: AnswerFailure = {
      wrongQuestion: first instanceof WrongQuestionError,
      message: first instanceof Error ? first.message : String(first),
    }
    console.error('[浏览器设置] 作答未记录:', first)
    failure.value = next
    onFailure(next)
  }

  return { tempRes, unrecorded, failure, record }
}

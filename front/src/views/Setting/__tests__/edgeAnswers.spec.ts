import { describe, expect, it, vi } from 'vitest'

import { DummyAnswerPostError, WrongQuestionError } from '@/api/exam/dummyAnswer'
import type { DummyAnswerValue } from '@/api/exam/dummyAnswer'

import { createEdgeAnswerRecorder } from '../security/edgeAnswers'
import type { EdgeAnswerKey } from '../security/edgeAnswers'

/** A judge that takes answers unless told to fail the next ones. */
function scriptedJudge() {
  const taken: [EdgeAnswerKey, DummyAnswerValue][] = []
  const failures: Error[] = []
  const post = vi.fn(async (key: EdgeAnswerKey, value: DummyAnswerValue) => {
    const failure = failures.shift()
    if (failure) throw failure
    taken.push([key, value])
  })
  return { taken, post, failNext: (error: Error) => failures.push(error) }
}

describe('the recorder of the judged browser controls', () => {
  it('mirrors each change and posts it at once', async () => {
    const judge = scriptedJudge()
    const recorder = createEdgeAnswerRecorder(judge.post)
    expect(recorder.tempRes.value).toEqual({ maskDisplay: true, protectionLevel: 'basic', inPrivateSwitch: false })
    await recorder.record('maskDisplay', true)
    await recorder.record('protectionLevel', 'balance')
    await recorder.record('protectionLevel', 'balance')
    await recorder.record('inPrivateSwitch', false)
    expect(judge.taken).toEqual([
      ['maskDisplay', true],
      ['protectionLevel', 'balance'],
      ['protectionLevel', 'balance'],
      ['inPrivateSwitch', false],
    ])
    expect(recorder.unrecorded.value).toEqual([])
    expect(recorder.failure.value).toBeNull()
  })

  it.each([
    ['a refused post', new WrongQuestionError('windows网络设置'), true],
    ['a failed post', new DummyAnswerPostError(new Error('Request failed with status code 500')), false],
  ])('reports %s and posts the control again, as it is now, on the next change', async (_, error, wrongQuestion) => {
    const judge = scriptedJudge()
    const reported = vi.fn()
    const recorder = createEdgeAnswerRecorder(judge.post, reported)
    vi.spyOn(console, 'error').mockImplementation(() => undefined)

    judge.failNext(error)
    await recorder.record('protectionLevel', 'balance')
    expect(reported).toHaveBeenCalledWith({ wrongQuestion, message: error.message })
    expect(recorder.unrecorded.value).toEqual(['protectionLevel'])
    expect(recorder.failure.value?.message).toBe(error.message)

    // The card changed again before the next change of another control: its latest state goes.
    judge.failNext(error)
    await recorder.record('protectionLevel', 'strict')
    await recorder.record('inPrivateSwitch', true)
    expect(judge.taken).toEqual([
      ['inPrivateSwitch', true],
      ['protectionLevel', 'strict'],
    ])
    expect(recorder.unrecorded.value).toEqual([])
    expect(recorder.failure.value).toBeNull()
  })

  it('posts one answer at a time, in the order of the changes', async () => {
    const started: DummyAnswerValue[] = []
    const answer: Array<() => void> = []
    const post = vi.fn((_key: EdgeAnswerKey, value: DummyAnswerValue) => {
      started.push(value)
      return new Promise<void>((resolve) => answer.push(resolve))
    })
    const recorder = createEdgeAnswerRecorder(post)
    const first = recorder.record('protectionLevel', 'balance')
    const second = recorder.record('protectionLevel', 'strict')
    await vi.waitFor(() => expect(started).toEqual(['balance']))
    answer.shift()?.()
    await vi.waitFor(() => expect(started).toEqual(['balance', 'strict']))
    answer.shift()?.()
    await Promise.all([first, second])
    expect(recorder.unrecorded.value).toEqual([])
  })

  it('does not post a recorded control again', async () => {
    const judge = scriptedJudge()
    const recorder = createEdgeAnswerRecorder(judge.post)
    await recorder.record('maskDisplay', false)
    await recorder.record('protectionLevel', 'strict')
    expect(judge.post).toHaveBeenCalledTimes(2)
  })
})

import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { ChoiceAnswerRequest } from '@/api/exam/judge'
import type * as JudgeModule from '@/api/exam/judge'
import { useExamStore } from '@/store/modules/exam'

import { createExamPageState } from '../../page/examPageState'
import { TEXT } from '../navTexts'
import { useChoiceRecorder } from '../useChoiceRecorder'

import { ROOT, seedPaper } from './paperFixture'

const judge = vi.hoisted(() => ({
  received: [] as Array<{ path: string; body: unknown }>,
  failing: false,
}))
vi.mock('@/api/exam/judge', async (original) => {
  const actual = await original<typeof JudgeModule>()
  const post = (path: string) => async (body: unknown) => {
    if (judge.failing) throw new actual.JudgeRequestError('Request failed with status code 500', 500)
    judge.received.push({ path, body })
    return null
  }
  return {
    ...actual,
    saveSelectQuestion: vi.fn(post('choice')),
    judgementForButtonToJson: vi.fn(post('button')),
  }
})

const toast = vi.hoisted(() => vi.fn())
vi.mock('@/plugins/elementFeedback', () => ({ ElMessage: toast }))

function choicesSent(): string[] {
  return judge.received
    .filter((entry) => entry.path === 'choice')
    .map((entry) => {
      const body = entry.body as ChoiceAnswerRequest
      return `${body.questionId}=${body.choiceAnswerId}`
    })
}

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  seedPaper()
  judge.received = []
  judge.failing = false
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.restoreAllMocks()
  toast.mockReset()
})

describe('recording a choice', () => {
  it('stores it, sends it to the judge and marks the question answered once', async () => {
    const state = createExamPageState()
    const recorder = useChoiceRecorder(state)
    await recorder.recordChoice('q1', 'a11')
    await recorder.recordChoice('q1', 'a12')
    expect(useExamStore().choiceAnswer).toEqual({ q1: 'a12' })
    expect(judge.received[0]).toEqual({
      path: 'choice',
      body: { filePath: ROOT, paperId: 'P1', stuId: expect.any(String), questionId: 'q1', choiceAnswerId: 'a11' },
    })
    expect(judge.received.filter((entry) => entry.path === 'button')).toHaveLength(1)
    expect(state.clickedButtons.value).toEqual({ q1: 'q1' })
    expect(JSON.parse(localStorage.getItem('clickedButtons') ?? '{}')).toEqual({ q1: 'q1' })
    expect(recorder.pendingCount.value).toBe(0)
    expect(toast).not.toHaveBeenCalled()
  })

  it('tells the student when the judge refused it and keeps it pending', async () => {
    const recorder = useChoiceRecorder(createExamPageState())
    judge.failing = true
    await recorder.recordChoice('q1', 'a11')
    expect(toast).toHaveBeenCalledWith(expect.objectContaining({ type: 'error', message: TEXT.choiceNotSaved }))
    expect(recorder.pendingCount.value).toBe(1)
    // Still failing at the submission: it reports that a choice is left.
    await expect(recorder.flushPendingChoices()).resolves.toBe(1)
    expect(recorder.pendingCount.value).toBe(1)
  })

  it('sends a pending choice again with the next choice, oldest first', async () => {
    const recorder = useChoiceRecorder(createExamPageState())
    judge.failing = true
    await recorder.recordChoice('q1', 'a11')
    judge.failing = false
    await recorder.recordChoice('q2', 'a21')
    expect(choicesSent()).toEqual(['q1=a11', 'q2=a21'])
    expect(recorder.pendingCount.value).toBe(0)
    expect(toast).toHaveBeenLastCalledWith(
      expect.objectContaining({ type: 'success', message: TEXT.choicesSavedAfterRetry }),
    )
  })

  it('flushes the pending choices before the submission packs', async () => {
    const recorder = useChoiceRecorder(createExamPageState())
    judge.failing = true
    await recorder.recordChoice('q1', 'a11')
    await recorder.recordChoice('q1', 'a12')
    expect(recorder.pendingCount.value).toBe(1)
    judge.failing = false
    await expect(recorder.flushPendingChoices()).resolves.toBe(0)
    // Only the latest choice of the question is sent: the older one was replaced.
    expect(choicesSent()).toEqual(['q1=a12'])
    expect(recorder.pendingCount.value).toBe(0)
  })

  it('keeps stored choices the judge refused on a return to the paper pending for the hand-in', async () => {
    const recorder = useChoiceRecorder(createExamPageState())
    judge.failing = true
    await expect(recorder.resendChoices([['q1', 'a11'], ['q2', 'a21']])).resolves.toBe(2)
    expect(recorder.pendingCount.value).toBe(2)
    judge.failing = false
    await expect(recorder.flushPendingChoices()).resolves.toBe(0)
    expect(choicesSent()).toEqual(['q1=a11', 'q2=a21'])
  })

  it('a stored choice never replaces a newer one made on the page', async () => {
    const recorder = useChoiceRecorder(createExamPageState())
    judge.failing = true
    await recorder.recordChoice('q1', 'a12')
    judge.failing = false
    await expect(recorder.resendChoices([['q1', 'a11']])).resolves.toBe(0)
    expect(choicesSent()).toEqual(['q1=a12'])
  })

  it('never lets an older send overtake a newer choice of the same question', async () => {
    const recorder = useChoiceRecorder(createExamPageState())
    await Promise.all([recorder.recordChoice('q1', 'a11'), recorder.recordChoice('q1', 'a12')])
    expect(choicesSent()).toEqual(['q1=a11', 'q1=a12'])
  })
})

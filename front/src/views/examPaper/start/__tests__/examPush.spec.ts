import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { createExamPageState } from '../../page/examPageState'
import { FRAME_PARSE_FAILURE_TEXT, handleWebSocketMessage, parseExamFrame } from '../examPush'

const frame = (content: unknown) => JSON.stringify({ type: 'InTheExam', content: JSON.stringify(content) })

let consoleError: ReturnType<typeof vi.spyOn>
beforeEach(() => {
  consoleError = vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.restoreAllMocks()
})

describe('parseExamFrame', () => {
  it('reads the content of an InTheExam frame', () => {
    expect(parseExamFrame(frame({ time: '01:00:00', upload: 1 }))).toEqual({ time: '01:00:00', upload: 1 })
  })

  it('reads content that was encoded twice', () => {
    const twice = JSON.stringify({
      type: 'InTheExam',
      content: JSON.stringify(JSON.stringify({ time: '00:59:59', endStatus: '0' })),
    })
    expect(parseExamFrame(twice)).toEqual({ time: '00:59:59', endStatus: '0' })
  })

  it('takes content that arrives as an object', () => {
    expect(parseExamFrame(JSON.stringify({ type: 'InTheExam', content: { time: '00:00:01' } }))).toEqual({
      time: '00:00:01',
    })
  })

  it.each([
    ['another type', JSON.stringify({ type: 'Notice', content: '{}' })],
    ['binary data', new ArrayBuffer(4)],
  ])('ignores %s without a log', (_case, data) => {
    expect(parseExamFrame(data)).toBeNull()
    expect(consoleError).not.toHaveBeenCalled()
  })

  it.each([
    ['text that is not JSON', 'pong'],
    ['a content that is not JSON', JSON.stringify({ type: 'InTheExam', content: '{time:' })],
    ['a content that is no object', JSON.stringify({ type: 'InTheExam', content: '[1,2]' })],
    ['a frame without content', JSON.stringify({ type: 'InTheExam' })],
  ])('drops %s and logs it', (_case, data) => {
    expect(parseExamFrame(data)).toBeNull()
    expect(consoleError).toHaveBeenCalledWith(FRAME_PARSE_FAILURE_TEXT, expect.anything(), data)
  })
})

describe('handleWebSocketMessage', () => {
  function apply(push: Record<string, unknown>) {
    const state = createExamPageState()
    const reactions = { onSilentUploadRequest: vi.fn(), onEndSignal: vi.fn() }
    handleWebSocketMessage(push, state, reactions)
    return { state, reactions }
  }

  it('shows the pushed clock and network label as they come', () => {
    const { state } = apply({ time: '01:29:58', network: '弱' })
    expect(state.formattedTime.value).toBe('01:29:58')
    expect(state.networkStatus.value).toBe('弱')
  })

  it('keeps clock and network on empty values', () => {
    const { state } = apply({ time: '', network: '' })
    expect(state.formattedTime.value).toBe('00:00:00')
    expect(state.networkStatus.value).toBe('强')
  })

  it.each([
    [{ upload: 0 }, 0, 1],
    [{ upload: '0' }, 0, 1],
    [{ upload: 1 }, 1, 0],
    [{ upload: '1' }, 1, 0],
    [{ upload: '2' }, 2, 0],
    [{}, 1, 0],
    [{ upload: null }, 1, 0],
    [{ upload: 'x' }, 1, 0],
  ])('%j leaves uploadStatus %i and asks for %i uploads', (push, uploadStatus, uploads) => {
    const { state, reactions } = apply(push)
    expect(state.uploadStatus.value).toBe(uploadStatus)
    expect(reactions.onSilentUploadRequest).toHaveBeenCalledTimes(uploads)
  })

  it.each([
    [{ endStatus: 0 }, 1],
    [{ endStatus: '0' }, 1],
    [{ endStatus: 1 }, 0],
    [{ endStatus: '1' }, 0],
    [{}, 0],
    [{ endStatus: '' }, 0],
  ])('%j ends the exam %i times', (push, ends) => {
    const { reactions } = apply(push)
    expect(reactions.onEndSignal).toHaveBeenCalledTimes(ends)
  })
})

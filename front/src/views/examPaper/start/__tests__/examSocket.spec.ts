import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { ExamSocket, reconnectDelay } from '../examSocket'

/** A WebSocket the test drives: it opens, receives and drops when told. */
class FakeSocket extends EventTarget {
  static made: FakeSocket[] = []
  closed = false
  constructor(readonly url: string) {
    super()
    FakeSocket.made.push(this)
  }
  open(): void {
    this.dispatchEvent(new Event('open'))
  }
  receive(data: string): void {
    this.dispatchEvent(new MessageEvent('message', { data }))
  }
  drop(): void {
    this.dispatchEvent(new CloseEvent('close', { code: 1006 }))
  }
  close(): void {
    this.closed = true
    this.dispatchEvent(new CloseEvent('close', { code: 1000 }))
  }
}

const URL_ = 'ws://10.0.0.1:48080/infra/ws?token=t'
const latest = () => FakeSocket.made.at(-1)!

beforeEach(() => {
  FakeSocket.made = []
  vi.useFakeTimers()
  vi.stubGlobal('WebSocket', FakeSocket)
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.useRealTimers()
  vi.unstubAllGlobals()
  vi.restoreAllMocks()
})

describe('reconnectDelay', () => {
  it.each([
    [0, 1000],
    [1, 2000],
    [2, 4000],
    [4, 16000],
    [5, 30000],
    [12, 30000],
  ])('attempt %i waits %i ms', (attempt, delay) => {
    expect(reconnectDelay(attempt)).toBe(delay)
  })
})

describe('ExamSocket', () => {
  it('hands each push to the page', () => {
    const onPush = vi.fn()
    new ExamSocket(URL_, onPush).open()
    latest().open()
    latest().receive(JSON.stringify({ type: 'InTheExam', content: '{"time":"00:10:00"}' }))
    latest().receive('not json')
    expect(onPush).toHaveBeenCalledTimes(1)
    expect(onPush).toHaveBeenCalledWith({ time: '00:10:00' })
  })

  it('reconnects a dropped connection with growing pauses, and from the start once it held', () => {
    const socket = new ExamSocket(URL_, vi.fn())
    socket.open()
    latest().open()
    latest().drop()
    expect(FakeSocket.made).toHaveLength(1)
    vi.advanceTimersByTime(999)
    expect(FakeSocket.made).toHaveLength(1)
    vi.advanceTimersByTime(1)
    expect(FakeSocket.made).toHaveLength(2)
    expect(latest().url).toBe(URL_)

    // The server is still away: 2 s, then 4 s.
    latest().drop()
    vi.advanceTimersByTime(1999)
    expect(FakeSocket.made).toHaveLength(2)
    vi.advanceTimersByTime(1)
    expect(FakeSocket.made).toHaveLength(3)
    latest().drop()
    vi.advanceTimersByTime(3999)
    expect(FakeSocket.made).toHaveLength(3)
    vi.advanceTimersByTime(1)
    expect(FakeSocket.made).toHaveLength(4)

    // Connected again: the next drop waits 1 s once more.
    latest().open()
    latest().drop()
    vi.advanceTimersByTime(1000)
    expect(FakeSocket.made).toHaveLength(5)
  })

  it('the pushes of a reconnected socket still reach the page', () => {
    const onPush = vi.fn()
    new ExamSocket(URL_, onPush).open()
    latest().open()
    latest().drop()
    vi.advanceTimersByTime(1000)
    latest().open()
    latest().receive(JSON.stringify({ type: 'InTheExam', content: '{"endStatus":0}' }))
    expect(onPush).toHaveBeenCalledWith({ endStatus: 0 })
  })

  it('never reconnects after stop, even when the close comes later', () => {
    const socket = new ExamSocket(URL_, vi.fn())
    socket.open()
    const first = latest()
    first.open()
    socket.stop()
    expect(first.closed).toBe(true)
    first.drop()
    vi.advanceTimersByTime(120000)
    expect(FakeSocket.made).toHaveLength(1)
  })

  it('stop cancels a reconnection already planned', () => {
    const socket = new ExamSocket(URL_, vi.fn())
    socket.open()
    latest().drop()
    socket.stop()
    vi.advanceTimersByTime(120000)
    expect(FakeSocket.made).toHaveLength(1)
  })
})

describe('ExamSocket.preventReconnect', () => {
  it('keeps the open connection but takes a later close as final', () => {
    const onPush = vi.fn()
    const socket = new ExamSocket(URL_, onPush)
    socket.open()
    latest().open()
    socket.preventReconnect()
    latest().receive(JSON.stringify({ type: 'InTheExam', content: '{"time":"00:00:09"}' }))
    expect(onPush).toHaveBeenCalledTimes(1)
    latest().drop()
    vi.advanceTimersByTime(120000)
    expect(FakeSocket.made).toHaveLength(1)
  })
})

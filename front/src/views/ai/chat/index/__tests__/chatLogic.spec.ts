import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { ChatConversationVO } from '@/api/ai/chat/conversation'
import { readStreamEvent } from '@/views/ai/utils/streamEvents'

import { getConversationGroupByCreateTime, searchConversations } from '../grouping'
import { groupSegmentsByDocument } from '../knowledgeGroups'
import { rollDelay, TextRoll } from '../textRoll'

describe('readStreamEvent', () => {
  it.each([
    ['a piece', '{"code":0,"msg":"","data":{"receive":{"content":"你好"}}}', { kind: 'data', data: { receive: { content: '你好' } } }],
    ['an empty first piece', '{"code":0,"data":{"receive":{"content":""}}}', { kind: 'data', data: { receive: { content: '' } } }],
    ['a missing code (counts as success)', '{"data":"段落"}', { kind: 'data', data: '段落' }],
    ['code ≠ 0', '{"code":429,"msg":"限流","data":null}', { kind: 'error', message: '限流' }],
    ['code ≠ 0 without a message', '{"code":500}', { kind: 'error', message: '错误码 500' }],
    ['a non-JSON event', '这不是 JSON', { kind: 'skip', reason: '不是 JSON：这不是 JSON' }],
    ['JSON that is not an envelope', 'null', { kind: 'skip', reason: '不是信封：null' }],
  ])('reads %s', (_case, raw, expected) => {
    expect(readStreamEvent(raw)).toEqual(expected)
  })
})

describe('rollDelay', () => {
  it.each([
    [100, 0, false, 10],
    [100, 49, false, 10],
    [100, 50, false, 30],
    [100, 79, false, 30],
    [100, 80, false, 50],
    [100, 84, false, 50],
    [100, 85, false, 100],
    [100, 100, false, 100],
    [100, 99, true, 10],
  ])('full %i, shown %i, ended %s: %i ms', (full, shown, ended, delay) => {
    expect(rollDelay(full, shown, ended)).toBe(delay)
  })
})

describe('TextRoll', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  it('types into its own answer only, and a finish shows the rest at once', () => {
    const first = { content: '思考中...' }
    const roll = new TextRoll((text) => (first.content = text))
    roll.start()
    vi.advanceTimersByTime(50)
    expect(first.content).toBe('思考中...')
    roll.append('abcdef')
    vi.advanceTimersByTime(100)
    expect(first.content).toBe('a')
    roll.finish()
    expect(first.content).toBe('abcdef')
    expect(roll.isRunning).toBe(false)
    roll.append('gh')
    vi.advanceTimersByTime(1000)
    expect(first.content).toBe('abcdef')
  })

  it('after the stream ends it shows the rest at 10 ms a character, then stops', () => {
    const answer = { content: '' }
    const roll = new TextRoll((text) => (answer.content = text), () => {}, 0)
    roll.start()
    roll.append('abc')
    roll.endStream()
    vi.advanceTimersByTime(0)
    expect(answer.content).toBe('a')
    vi.advanceTimersByTime(10)
    expect(answer.content).toBe('ab')
    vi.advanceTimersByTime(20)
    expect(answer.content).toBe('abc')
    expect(roll.isRunning).toBe(false)
  })

  it('writes into the stored answer once retargeted', () => {
    const placeholder = { content: '思考中...' }
    const stored = { content: '' }
    const roll = new TextRoll((text) => (placeholder.content = text), () => {}, 0)
    roll.start()
    roll.retarget((text) => (stored.content = text))
    roll.append('x')
    roll.endStream()
    vi.advanceTimersByTime(0)
    expect(stored.content).toBe('x')
    expect(placeholder.content).toBe('思考中...')
  })
})

const DAY = 86_400_000
const NOW = 1_800_000_000_000
const conversation = (id: number, ageDays: number, pinned = false, title = `对话${id}`): ChatConversationVO => ({
  id,
  title,
  pinned,
  createTime: NOW - ageDays * DAY,
})

describe('getConversationGroupByCreateTime', () => {
  it.each([
    [0.5, '今天'],
    [1, '一天前'],
    [2.9, '一天前'],
    [3, '三天前'],
    [7, '七天前'],
    [29, '七天前'],
    [30, '三十天前'],
    [400, '三十天前'],
  ] as const)('a conversation %f days old goes under %s', (age, group) => {
    const groups = getConversationGroupByCreateTime([conversation(1, age)], NOW)
    expect(Object.entries(groups).filter(([, list]) => list.length > 0).map(([name]) => name)).toEqual([group])
  })

  it('lists a pinned conversation of 2 days ago under 置顶 only', () => {
    const groups = getConversationGroupByCreateTime([conversation(1, 2, true)], NOW)
    expect(groups['置顶'].map((c) => c.id)).toEqual([1])
    expect(groups['一天前']).toEqual([])
  })

  it('searches titles by the trimmed text, case-sensitively', () => {
    const list = [conversation(1, 0, false, 'Java 集合'), conversation(2, 0, false, 'java 入门')]
    expect(searchConversations(list, ' Java ').map((c) => c.id)).toEqual([1])
    expect(searchConversations(list, '  ').map((c) => c.id)).toEqual([1, 2])
  })
})

describe('groupSegmentsByDocument', () => {
  it('groups by document in order of first appearance', () => {
    const segment = (id: number, documentId: number) => ({ id, content: `分段${id}`, documentId, documentName: `文档${documentId}` })
    const groups = groupSegmentsByDocument([segment(1, 7), segment(2, 3), segment(3, 7)])
    expect(groups.map((g) => [g.documentName, g.segments.map((s) => s.id)])).toEqual([
      ['文档7', [1, 3]],
      ['文档3', [2]],
    ])
    expect(groupSegmentsByDocument(undefined)).toEqual([])
  })
})

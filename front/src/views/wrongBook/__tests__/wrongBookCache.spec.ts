import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { CACHE_CONFIG, cacheUtils, errorQuestionsKey, specialtyListKey } from '../wrongBookCache'

const START = new Date('2026-03-01T08:00:00Z').getTime()

beforeEach(() => {
  localStorage.clear()
  vi.useFakeTimers()
  vi.setSystemTime(START)
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('the wrong-answer book cache', () => {
  it('names its keys per user', () => {
    expect(errorQuestionsKey(101)).toBe('wrongbook_error_questions_all_101')
    expect(specialtyListKey(101)).toBe('wrongbook_specialty_list_101')
  })

  it('stores the entry with its times, version and user', () => {
    cacheUtils.set('k', [1, 2], 1000, 101)
    expect(JSON.parse(localStorage.getItem('k') ?? '')).toEqual({
      data: [1, 2],
      timestamp: START,
      expireTime: START + 1000,
      version: CACHE_CONFIG.VERSION,
      userId: '101',
    })
    expect(cacheUtils.get('k', 101)).toEqual([1, 2])
  })

  it('removes and ignores an entry written for another user', () => {
    cacheUtils.set('k', ['theirs'], CACHE_CONFIG.ERROR_QUESTIONS_LIFETIME_MS, 102)
    expect(cacheUtils.get('k', 101)).toBeNull()
    expect(localStorage.getItem('k')).toBeNull()
  })

  it.each([
    ['the records', CACHE_CONFIG.ERROR_QUESTIONS_LIFETIME_MS, 1_800_000],
    ['no records', CACHE_CONFIG.EMPTY_ERROR_QUESTIONS_LIFETIME_MS, 300_000],
    ['the specialties', CACHE_CONFIG.SPECIALTY_LIST_LIFETIME_MS, 3_600_000],
    ['no specialty list', CACHE_CONFIG.EMPTY_SPECIALTY_LIST_LIFETIME_MS, 600_000],
  ])('keeps %s for their lifetime and drops them after it', (_name, lifetime, expected) => {
    expect(lifetime).toBe(expected)
    cacheUtils.set('k', 'value', lifetime, 101)
    vi.setSystemTime(START + lifetime)
    expect(cacheUtils.get('k', 101)).toBe('value')
    vi.setSystemTime(START + lifetime + 1)
    expect(cacheUtils.get('k', 101)).toBeNull()
    expect(localStorage.getItem('k')).toBeNull()
  })

  it.each([
    ['text that is not JSON', '{not json'],
    ['JSON without an expiry', JSON.stringify({ data: [1], userId: '101' })],
    ['a bare list', '[1,2]'],
  ])('reads %s as absent', (_name, text) => {
    localStorage.setItem('k', text)
    expect(cacheUtils.get('k', 101)).toBeNull()
  })
})

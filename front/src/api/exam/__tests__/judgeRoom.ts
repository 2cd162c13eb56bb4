// The exam room's judge for tests of the answer posts: started once per test file with the judge
// client pointed at it, and before each test a fresh storage, store and judge log.

import { createPinia, setActivePinia } from 'pinia'
import { afterAll, beforeAll, beforeEach, vi } from 'vitest'

import { useCache } from '@/hooks/web/useCache'

import * as judge from '../judge'
import type { ExamRoom } from './examRoom'
import { MemoryStorage, startRoom } from './examRoom'

/** Question ids of the exam room's paper P201 whose judge checks them. */
export const EDGE_QUESTION = '201012'
export const MAIL_QUESTION = '201014'

export interface JudgeRoomSuite {
  /** Set once the file's beforeAll has run. */
  room: ExamRoom
}

/**
 * Registers the hooks of the calling test file: the room with `judgePassword` (the test file mocks
 * the host setting to it), a storage and store of its own for every test, the judge log cleared and
 * console errors kept out of the output.
 */
export function useJudgeRoom(judgePassword: string): JudgeRoomSuite {
  const suite = {} as JudgeRoomSuite
  beforeAll(async () => {
    suite.room = await startRoom(judgePassword)
    judge.judgeClient.defaults.baseURL = suite.room.judge.url
  })
  afterAll(async () => {
    await suite.room.stop()
  })
  beforeEach(() => {
    const storage = new MemoryStorage()
    vi.stubGlobal('localStorage', storage)
    vi.stubGlobal('window', { localStorage: storage, sessionStorage: new MemoryStorage() })
    setActivePinia(createPinia())
    suite.room.judge.log.clear()
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
  })
  return suite
}

/**
 * Storage as the exam page of P201 leaves it for the signed-in user 7; `items` names the paper's
 * questions, the question shown and whatever else the test needs.
 */
export function seedExamPage(items: Record<string, string>): void {
  const all: Record<string, string> = {
    selectedPaper: 'P201',
    examServerName: '星河职业学校',
    ...items,
  }
  for (const [key, value] of Object.entries(all)) localStorage.setItem(key, value)
  useCache().wsCache.set('user', { permissions: [], roles: [], user: { id: 7 }, menus: [] })
}

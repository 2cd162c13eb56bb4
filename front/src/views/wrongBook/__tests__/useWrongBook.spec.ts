import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { ErrorQuestionApi, getSpecialtListByUser } from '@/api/exam/wrongBook'
import { ElMessage } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'
import { useUserStore } from '@/store/modules/user'

import { useWrongBook } from '../useWrongBook'
import { CACHE_CONFIG, cacheUtils, errorQuestionsKey, specialtyListKey } from '../wrongBookCache'

vi.mock('@/api/exam/wrongBook', () => ({
  getSpecialtListByUser: vi.fn(),
  ErrorQuestionApi: { getErrorQuestionList: vi.fn() },
}))

const records = vi.mocked(ErrorQuestionApi.getErrorQuestionList)
const specialties = vi.mocked(getSpecialtListByUser)

const RECORDS = [{ id: 1, specialtyId: 1 }, { id: 2, specialtyName: '网络技术' }]
const ROWS = [{ id: 1, name: '计算机应用', parentId: 0 }]

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  useUserStore().user.id = 101
  records.mockReset()
  specialties.mockReset()
  for (const kind of ['info', 'success', 'error'] as const) {
    vi.spyOn(ElMessage, kind).mockImplementation(() => ({ close: () => undefined }) as never)
  }
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.restoreAllMocks()
})

describe('loading the wrong-answer book', () => {
  it('asks the server once, then reads both lists from the cache on the next opening', async () => {
    records.mockResolvedValue(RECORDS)
    specialties.mockResolvedValue(ROWS)
    const first = useWrongBook()
    await first.load()
    expect(first.datasource.value).toEqual(RECORDS)
    expect(useExamStore().wrongNum).toBe(2)

    const second = useWrongBook()
    await second.load()
    expect(second.datasource.value).toEqual(RECORDS)
    expect(second.specialtyList.value).toEqual(ROWS)
    expect(records).toHaveBeenCalledTimes(1)
    expect(records).toHaveBeenCalledWith(101)
    expect(specialties).toHaveBeenCalledTimes(1)
  })

  it('keeps an empty reply for five minutes and a reply that is no list as no specialties', async () => {
    vi.useFakeTimers()
    vi.setSystemTime(0)
    records.mockResolvedValue([])
    specialties.mockResolvedValue({ unexpected: true })
    const book = useWrongBook()
    await book.load()
    expect(book.specialtyList.value).toEqual([])
    const stored = (key: string) => JSON.parse(localStorage.getItem(key) ?? 'null')
    expect(stored(errorQuestionsKey(101)).expireTime).toBe(CACHE_CONFIG.EMPTY_ERROR_QUESTIONS_LIFETIME_MS)
    expect(stored(specialtyListKey(101))).toMatchObject({
      data: [],
      expireTime: CACHE_CONFIG.EMPTY_SPECIALTY_LIST_LIFETIME_MS,
    })
    vi.useRealTimers()
  })

  it('refreshes past the cache and tells how many records came', async () => {
    cacheUtils.set(errorQuestionsKey(101), { datasource: [{ id: 9 }], total: 1, timestamp: 0 }, 60_000, 101)
    records.mockResolvedValue(RECORDS)
    specialties.mockResolvedValue(ROWS)
    const book = useWrongBook()
    expect(await book.refresh()).toBe(true)
    expect(ElMessage.info).toHaveBeenCalledWith('正在刷新数据...')
    expect(ElMessage.success).toHaveBeenCalledWith('数据刷新成功，共 2 道错题')
    expect(book.datasource.value).toEqual(RECORDS)
  })

  it('reports a failed refresh and shows no records', async () => {
    records.mockRejectedValue(new Error('server down'))
    specialties.mockResolvedValue(ROWS)
    const book = useWrongBook()
    expect(await book.refresh()).toBe(false)
    expect(ElMessage.error).toHaveBeenCalledWith('强制刷新失败')
    expect(book.datasource.value).toEqual([])
  })

  it('filters by a node and goes back to the first page', async () => {
    records.mockResolvedValue(RECORDS)
    specialties.mockResolvedValue(ROWS)
    const book = useWrongBook()
    await book.load()
    book.currentPage.value = 3
    book.setFilter('1')
    expect(book.currentPage.value).toBe(1)
    expect(book.filtered.value.map((record) => record.id)).toEqual([1])
  })
})

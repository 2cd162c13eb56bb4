import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { flush, installFakeServer } from '@/config/axios/__tests__/fakeServer'
import type { FakeReply, RecordedCall } from '@/config/axios/__tests__/fakeServer'
import { CacheKey, useCache } from '@/hooks/web/useCache'

import { groupDictRows, useDictStore } from '../modules/dict'

vi.mock('element-plus', () => import('@/config/axios/__tests__/elementPlusMock'))

const ROWS = [
  { dictType: 'system_user_sex', value: '1', label: '男', colorType: 'primary', cssClass: '' },
  { dictType: 'common_status', value: '0', label: '开启', colorType: 'success', cssClass: null },
  { dictType: 'system_user_sex', value: '2', label: '女', colorType: 'danger', cssClass: '#ff4500' },
]

const EXPECTED = {
  system_user_sex: [
    { value: '1', label: '男', colorType: 'primary', cssClass: '' },
    { value: '2', label: '女', colorType: 'danger', cssClass: '#ff4500' },
  ],
  common_status: [{ value: '0', label: '开启', colorType: 'success', cssClass: '' }],
}

const { wsCache } = useCache('sessionStorage')
let calls: RecordedCall[] = []

function serve(reply: FakeReply) {
  calls = installFakeServer(() => reply).calls
}

beforeEach(() => {
  sessionStorage.clear()
  localStorage.clear()
  setActivePinia(createPinia())
})

afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('dictionary store', () => {
  it.each([
    ['a list', ROWS],
    ['a record with data', { data: ROWS }],
  ])('groups the rows of %s by type in the server order and caches them', async (_c, data) => {
    serve({ body: { code: 0, data } })
    const dict = useDictStore()
    await dict.setDictMap()
    expect(calls.map((call) => call.path)).toEqual(['/system/dict-data/simple-list'])
    expect(dict.dictMap).toEqual(EXPECTED)
    expect(dict.isSetDict).toBe(true)
    expect(wsCache.get(CacheKey.DICT_CACHE)).toEqual(EXPECTED)
  })

  it('takes the cached map without calling the server', async () => {
    wsCache.set(CacheKey.DICT_CACHE, EXPECTED, { exp: 60 })
    serve({ body: { code: 0, data: [] } })
    const dict = useDictStore()
    await dict.setDictMap()
    expect(calls).toHaveLength(0)
    expect(dict.dictMap).toEqual(EXPECTED)
  })

  it('counts a failed call as no rows, but keeps it out of the cache for the next page load', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {})
    serve({ failure: 'network' })
    const dict = useDictStore()
    await dict.setDictMap()
    expect(dict.dictMap).toEqual({})
    expect(dict.isSetDict).toBe(true)
    expect(wsCache.get(CacheKey.DICT_CACHE)).toBeNull()

    // The next page load asks again.
    serve({ body: { code: 0, data: ROWS } })
    setActivePinia(createPinia())
    const next = useDictStore()
    await next.setDictMap()
    expect(calls).toHaveLength(1)
    expect(next.dictMap).toEqual(EXPECTED)
  })

  it('loses the cache after 60 seconds but keeps the loaded map', async () => {
    vi.useFakeTimers({ toFake: ['Date'] })
    vi.setSystemTime(new Date('2025-03-01T08:00:00Z'))
    serve({ body: { code: 0, data: ROWS } })
    const dict = useDictStore()
    await dict.setDictMap()
    vi.setSystemTime(new Date('2025-03-01T08:01:00Z'))
    expect(wsCache.get(CacheKey.DICT_CACHE)).toBeNull()
    expect(dict.dictMap).toEqual(EXPECTED)
    expect(dict.getDictMap).toEqual(EXPECTED)
  })

  it('getDictByType starts loading when nothing is loaded yet', async () => {
    serve({ body: { code: 0, data: ROWS } })
    const dict = useDictStore()
    expect(dict.getDictByType('system_user_sex')).toBeUndefined()
    await flush()
    expect(calls).toHaveLength(1)
    expect(dict.getDictByType('system_user_sex')).toEqual(EXPECTED.system_user_sex)
    expect(dict.getDictByType('unknown')).toBeUndefined()
    expect(calls).toHaveLength(1)
  })

  it('ignores rows without a type', () => {
    expect(groupDictRows([null, { value: '1' }, ROWS[0]])).toEqual({
      system_user_sex: [EXPECTED.system_user_sex[0]],
    })
  })
})

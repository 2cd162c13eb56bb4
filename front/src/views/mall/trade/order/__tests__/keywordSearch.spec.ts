import { describe, expect, it } from 'vitest'

import { applyKeyword, type KeywordField } from '../keywordSearch'

describe('applyKeyword', () => {
  it.each<[string, Record<string, unknown>, KeywordField, string, Record<string, unknown>]>([
    ['the chosen key replaces the others', { status: 10, no: 'T1', userMobile: '138' }, 'userNickname', '思雨', { status: 10, userNickname: '思雨' }],
    ['用户UID is sent as a number', { no: 'T1' }, 'userId', ' 102 ', { userId: 102 }],
    ['an empty text sends no key', { userNickname: '思雨', pageNo: 1 }, 'no', '  ', { pageNo: 1 }],
    ['a UID that is no number sends nothing', {}, 'userId', '1a', {}],
  ])('%s', (_name, query, field, text, expected) => {
    applyKeyword(query, field, text)
    expect(query).toEqual(expected)
  })
})

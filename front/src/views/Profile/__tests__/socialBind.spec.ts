import { describe, expect, it } from 'vitest'

import { socialBindRedirectUri, socialReturnOf, tabOfHistory, withoutSocialAnswer } from '../socialBind'

describe('social binding addresses', () => {
  it('sends the provider back to the profile page with the platform encoded in the address', () => {
    expect(socialBindRedirectUri(20, 'http://127.0.0.1:5173')).toBe('http://127.0.0.1:5173/user/profile?type%3D20')
  })

  it.each([
    [
      'the provider answer',
      { 'type=20': '', code: 'c-1', state: 's-1' },
      'http://h/user/profile?type%3D20&code=c-1&state=s-1',
      { type: 20, code: 'c-1', state: 's-1' },
    ],
    [
      'a query rewritten by the provider',
      { 'type=20': '', code: 'c-2', state: 's-2' },
      'http://h/user/profile?type%3D20=&code=c-2&state=s-2',
      { type: 20, code: 'c-2', state: 's-2' },
    ],
    ['no code', { 'type=20': '', state: 's-1' }, 'http://h/user/profile?type%3D20&state=s-1', null],
    ['no state', { 'type=30': '', code: 'c' }, 'http://h/user/profile?type%3D30&code=c', null],
    ['no platform', { code: 'c', state: 's' }, 'http://h/user/profile?code=c&state=s', null],
    ['a plain visit', {}, 'http://h/user/profile', null],
  ])('%s', (_name, query, href, expected) => {
    expect(socialReturnOf(query, href)).toEqual(expected)
  })

  it('drops code and state from the query and keeps the rest', () => {
    expect(withoutSocialAnswer({ 'type=20': '', code: 'c', state: 's', x: '1' })).toEqual({ 'type=20': '', x: '1' })
  })

  it('reads the tab asked for by the history entry', () => {
    expect(tabOfHistory({ profileTab: 'userSocial', back: null })).toBe('userSocial')
    expect(tabOfHistory({ back: null })).toBeUndefined()
    expect(tabOfHistory(null)).toBeUndefined()
  })
})

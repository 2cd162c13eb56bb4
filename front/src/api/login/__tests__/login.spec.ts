import { beforeEach, describe, expect, it, vi } from 'vitest'

import { installFakeServer } from '@/config/axios/__tests__/fakeServer'
import type { RecordedCall } from '@/config/axios/__tests__/fakeServer'

import {
  authLogin,
  getCode,
  getInfo,
  getLoginConfig,
  getSocialAuthRedirect,
  getTenantByWebsite,
  getTenantIdByName,
  loginOut,
} from '..'

vi.mock('element-plus', () => import('@/config/axios/__tests__/elementPlusMock'))

let calls: RecordedCall[] = []

beforeEach(() => {
  localStorage.clear()
  calls = installFakeServer((call) => ({ body: { code: 0, data: call.path } })).calls
})

describe('sign-in API query parameters', () => {
  it.each(['星河职业学校', 'A&B School', 'No.#1 + Co', 'x=y?z'])(
    'sends the school name %j whole',
    async (name) => {
      await getTenantIdByName(name)
      expect(calls[0]!.method).toBe('GET')
      expect(calls[0]!.path.split('?')[0]).toBe('/system/tenant/get-id-by-name')
      expect([...calls[0]!.query.entries()]).toEqual([['name', name]])
    },
  )

  it('sends a website with a port whole', async () => {
    await getTenantByWebsite('127.0.0.1:48080')
    expect(calls[0]!.query.get('website')).toBe('127.0.0.1:48080')
  })

  it('keeps both parameters of the social redirect apart', async () => {
    const redirectUri = 'http://localhost/social-login?type=20&redirect=/index#top'
    await getSocialAuthRedirect(20, redirectUri)
    expect(calls[0]!.path.split('?')[0]).toBe('/system/auth/social-auth-redirect')
    expect([...calls[0]!.query.entries()]).toEqual([
      ['type', '20'],
      ['redirectUri', redirectUri],
    ])
  })
})

describe('sign-in API calls', () => {
  it.each<[string, () => Promise<unknown>, string, string]>([
    ['authLogin', () => authLogin({ username: 'u', password: 'p' }), 'POST', '/system/auth/login'],
    ['getLoginConfig', () => getLoginConfig(), 'GET', '/system/auth/login_config'],
    ['getInfo', () => getInfo(), 'GET', '/system/auth/get-permission-info'],
    ['loginOut', () => loginOut(), 'POST', '/system/auth/logout'],
    ['getCode', () => getCode({ captchaType: 'blockPuzzle' }), 'POST', '/system/captcha/get'],
  ])('%s calls %s %s', async (_name, call, method, path) => {
    await call()
    expect(calls[0]!.method).toBe(method)
    expect(calls[0]!.path).toBe(path)
  })

  it('getCode gives the whole captcha reply, which is not an envelope', async () => {
    installFakeServer(() => ({ body: { repCode: '0000', repData: { token: 't' } } }))
    await expect(getCode({})).resolves.toEqual({ repCode: '0000', repData: { token: 't' } })
  })
})

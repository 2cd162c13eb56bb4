import { AxiosError } from 'axios'
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'

import { setToken } from '@/utils/auth'

import { isRelogin, request } from '..'
import { ElMessage, ElMessageBox, ElNotification, resetElementPlusMocks } from './elementPlusMock'
import { installChineseTexts, installFakeServer } from './fakeServer'
import type { FakeReply } from './fakeServer'

vi.mock('element-plus', () => import('./elementPlusMock'))

beforeAll(installChineseTexts)

beforeEach(() => {
  localStorage.clear()
  resetElementPlusMocks()
  isRelogin.show = false
})

describe('transport failures', () => {
  it.each<[string, FakeReply, string]>([
    ['an HTTP 404 status', { status: 404, body: { code: 404 } }, '请求出错，请稍候重试404'],
    ['an HTTP 502 status', { status: 502, body: 'Bad Gateway' }, '请求出错，请稍候重试502'],
    ['a network error', { failure: 'network' }, '操作失败,系统异常!'],
    ['a time-out', { failure: 'timeout' }, '接口请求超时,请刷新页面重试!'],
  ])('%s shows a toast and fails with the transport error', async (_case, reply, text) => {
    installFakeServer(() => reply)
    const failure = await request.get({ url: '/x' }).catch((error: unknown) => error)
    expect(failure).toBeInstanceOf(AxiosError)
    expect(ElMessage.error).toHaveBeenCalledExactlyOnceWith(text)
    expect(ElNotification.error).not.toHaveBeenCalled()
  })

  it('an HTTP 401 status is a transport failure: no refresh, no relogin box', async () => {
    setToken({ accessToken: 'old', refreshToken: 'r1' })
    const server = installFakeServer(() => ({ status: 401, body: { code: 401, msg: '未登录' } }))
    const failure = await request.get({ url: '/x' }).catch((error: unknown) => error)
    expect(failure).toBeInstanceOf(AxiosError)
    expect((failure as AxiosError).response?.status).toBe(401)
    expect(ElMessage.error).toHaveBeenCalledExactlyOnceWith('请求出错，请稍候重试401')
    expect(server.calls).toHaveLength(1)
    expect(ElMessageBox.confirm).not.toHaveBeenCalled()
  })
})

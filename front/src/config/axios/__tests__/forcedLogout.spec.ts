import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'

import { request } from '..'
import { ElMessage, ElMessageBox, ElNotification, resetElementPlusMocks } from './elementPlusMock'
import { installChineseTexts, installFakeServer } from './fakeServer'
import type { FakeReply, RecordedCall } from './fakeServer'

vi.mock('element-plus', () => import('./elementPlusMock'))

const PASSWORD = 'adm!n-Secret-77'
const SIGNED_IN_ELSEWHERE: FakeReply = {
  body: { code: 900001, msg: '账号已在别处登录', data: null },
}

const isForcedLogout = (call: RecordedCall) => call.path === '/system/auth/refreshLogout'

function serverAnsweringForcedLogout(reply: FakeReply) {
  return installFakeServer((call) => (isForcedLogout(call) ? reply : SIGNED_IN_ELSEWHERE))
}

function answerBoxes(password: string | null) {
  ElMessageBox.confirm.mockImplementation(() => Promise.resolve('confirm' as never))
  ElMessageBox.prompt.mockImplementation(() =>
    password === null ? Promise.reject(new Error('cancel')) : Promise.resolve({ value: password } as never),
  )
}

let consoleLines: unknown[][] = []

beforeAll(installChineseTexts)

beforeEach(() => {
  localStorage.clear()
  localStorage.setItem('refreshLogoutName', '2024001')
  resetElementPlusMocks()
  consoleLines = []
  for (const level of ['log', 'info', 'warn', 'error', 'debug'] as const) {
    vi.spyOn(console, level).mockImplementation((...args: unknown[]) => {
      consoleLines.push(args)
    })
  }
})

afterEach(() => vi.restoreAllMocks())

describe('forced logout (code 900001)', () => {
  it('asks first, then for the password, and announces an accepted sign-out', async () => {
    answerBoxes(PASSWORD)
    const server = serverAnsweringForcedLogout({ body: { code: 0, data: '账号 2024001 已登出', msg: '' } })

    await expect(request.post({ url: '/system/auth/login', data: {} })).rejects.toThrow('error')

    const [text, title, options] = ElMessageBox.confirm.mock.calls[0] as unknown as [
      string,
      string,
      Record<string, unknown>,
    ]
    expect([text, title]).toEqual(['该账号已登录，是否输入管理员密码，强制登出该账号？', '提示'])
    expect(options).toMatchObject({
      confirmButtonText: '确定',
      cancelButtonText: '取消',
      confirmButtonClass: 'el-button--success',
      cancelButtonClass: 'el-button--danger',
      closeOnClickModal: false,
    })
    const [promptText, promptTitle, promptOptions] = ElMessageBox.prompt.mock.calls[0] as unknown as [
      string,
      string,
      { inputValidator: (value: string) => boolean | string } & Record<string, unknown>,
    ]
    expect([promptText, promptTitle]).toEqual(['请输入管理员密码进行身份验证', '输入管理员密码'])
    expect(promptOptions).toMatchObject({
      inputType: 'password',
      inputPlaceholder: '请输入管理员密码',
      inputErrorMessage: '请输入有效的密码',
      closeOnClickModal: false,
    })
    expect(promptOptions.inputValidator('')).toBe('密码不能为空')
    expect(promptOptions.inputValidator('x')).toBe(true)

    const logout = server.calls.find(isForcedLogout)!
    expect(logout.method).toBe('POST')
    expect(JSON.parse(String(logout.data))).toEqual({ loginOutPassword: PASSWORD, username: '2024001' })
    expect(logout.headers).not.toHaveProperty('Authorization')
    expect(ElNotification.success).toHaveBeenCalledExactlyOnceWith({
      title: '强制登出成功',
      message: '账号 2024001 已登出',
    })
    expect(ElNotification.error).not.toHaveBeenCalled()
    expect(ElMessage.error).not.toHaveBeenCalled()
  })

  it.each<[string, FakeReply, string]>([
    ['its msg', { body: { code: 1002000, msg: '管理员密码错误', data: null } }, '管理员密码错误'],
    ['the default text of its code', { body: { code: 403, data: null } }, '当前操作没有权限'],
  ])('shows %s, not success, when the server refuses', async (_case, reply, title) => {
    answerBoxes(PASSWORD)
    serverAnsweringForcedLogout(reply)
    await expect(request.post({ url: '/system/auth/login' })).rejects.toThrow('error')
    expect(ElNotification.success).not.toHaveBeenCalled()
    expect(ElNotification.error).toHaveBeenCalledExactlyOnceWith({ title })
  })

  it('shows nothing but logs when the call itself fails', async () => {
    answerBoxes(PASSWORD)
    serverAnsweringForcedLogout({ failure: 'network' })
    await expect(request.post({ url: '/system/auth/login' })).rejects.toThrow('error')
    expect(ElNotification.success).not.toHaveBeenCalled()
    expect(ElNotification.error).not.toHaveBeenCalled()
    expect(consoleLines.some(([first]) => String(first).includes('[强制登出]'))).toBe(true)
  })

  it.each([
    ['the confirm box', 'confirm', '用户取消了确认操作'],
    ['the password box', 'prompt', '用户取消了密码输入'],
  ])('ends when %s is cancelled', async (_case, cancelled, note) => {
    ElMessageBox.confirm.mockImplementation(() =>
      cancelled === 'confirm' ? Promise.reject(new Error('cancel')) : Promise.resolve('confirm' as never),
    )
    ElMessageBox.prompt.mockImplementation(() => Promise.reject(new Error('cancel')))
    const server = serverAnsweringForcedLogout({ body: { code: 0, data: 'x' } })
    await expect(request.post({ url: '/system/auth/login' })).rejects.toThrow('error')
    expect(server.calls.some(isForcedLogout)).toBe(false)
    expect(ElMessageBox.prompt).toHaveBeenCalledTimes(cancelled === 'confirm' ? 0 : 1)
    expect(consoleLines).toContainEqual([note])
  })

  it('never writes the password to the console', async () => {
    answerBoxes(PASSWORD)
    serverAnsweringForcedLogout({ failure: 'network' })
    await request.post({ url: '/system/auth/login' }).catch(() => undefined)
    serverAnsweringForcedLogout({ body: { code: 1, msg: 'no' } })
    await request.post({ url: '/system/auth/login' }).catch(() => undefined)
    expect(consoleLines.length).toBeGreaterThan(0)
    expect(JSON.stringify(consoleLines.map((line) => line.map(String)))).not.toContain(PASSWORD)
  })
})

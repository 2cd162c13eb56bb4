import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'

import { setCachedTenantId, setToken } from '@/utils/auth'

import { request } from '..'
import { EmptyReplyError, NotAnEnvelopeError, ServerReplyError } from '../envelope'
import { ElMessage, ElMessageBox, ElNotification, resetElementPlusMocks } from './elementPlusMock'
import { installChineseTexts, installFakeServer } from './fakeServer'
import type { FakeReply } from './fakeServer'

vi.mock('element-plus', () => import('./elementPlusMock'))

function serve(reply: FakeReply) {
  return installFakeServer(() => reply)
}

beforeAll(installChineseTexts)

beforeEach(() => {
  localStorage.clear()
  resetElementPlusMocks()
})

describe('replies that succeed', () => {
  it.each([
    ['code 0', { code: 0, data: 5, msg: '' }],
    ['no code', { data: 5 }],
    ['code 200', { code: 200, data: 5 }],
  ])('%s yields the data', async (_case, body) => {
    serve({ body })
    await expect(request.get({ url: '/x' })).resolves.toBe(5)
    expect(ElMessage.error).not.toHaveBeenCalled()
    expect(ElNotification.error).not.toHaveBeenCalled()
  })

  it('postOriginal and upload give the whole envelope', async () => {
    serve({ body: { code: 0, data: 'u', msg: 'ok' } })
    await expect(request.postOriginal({ url: '/x' })).resolves.toEqual({ code: 0, data: 'u', msg: 'ok' })
    await expect(request.upload({ url: '/x', data: { a: '1' } })).resolves.toEqual({
      code: 0,
      data: 'u',
      msg: 'ok',
    })
  })
})

describe('replies that fail', () => {
  it('an empty body fails with an empty-reply error and shows nothing', async () => {
    serve({ body: undefined })
    await expect(request.get({ url: '/x' })).rejects.toBeInstanceOf(EmptyReplyError)
    expect(ElMessage.error).not.toHaveBeenCalled()
    expect(ElNotification.error).not.toHaveBeenCalled()
  })

  it.each([
    ['an HTML page of a proxy', '<html><body>Gateway login</body></html>', 'text/html'],
    ['a bare "OK"', 'OK', 'text/plain'],
    ['a number', 200, 'application/json'],
    ['a list', [{ code: 0 }], 'application/json'],
  ])('%s is no success: get and upload fail and show nothing', async (_case, body, contentType) => {
    serve({ body, contentType })
    await expect(request.get({ url: '/x' })).rejects.toBeInstanceOf(NotAnEnvelopeError)
    await expect(request.upload({ url: '/infra/file/upload_stu', data: { a: '1' } })).rejects.toBeInstanceOf(
      NotAnEnvelopeError,
    )
    expect(ElMessage.error).not.toHaveBeenCalled()
    expect(ElNotification.error).not.toHaveBeenCalled()
  })

  it('code 500 shows the server-error toast and fails with the reply text', async () => {
    serve({ body: { code: 500, msg: '数据库连接失败', data: null } })
    await expect(request.get({ url: '/x' })).rejects.toThrow('数据库连接失败')
    expect(ElMessage.error).toHaveBeenCalledWith('服务器错误,请联系管理员!')
    expect(ElNotification.error).not.toHaveBeenCalled()
  })

  it.each([
    ['its msg', { code: 1002003, msg: '考试未开始', data: null }, '考试未开始'],
    ['the default text of 403', { code: 403, data: null }, '当前操作没有权限'],
    ['the default text of 404', { code: 404, data: null }, '访问资源不存在'],
    ['the general default text', { code: 1234, data: null }, '系统未知错误，请反馈给管理员'],
  ])('another code shows a notification titled with %s and fails with "error"', async (_c, body, title) => {
    serve({ body })
    const failure = await request.post({ url: '/x' }).catch((error: unknown) => error)
    expect(failure).toBeInstanceOf(ServerReplyError)
    expect((failure as ServerReplyError).message).toBe('error')
    expect((failure as ServerReplyError).serverMessage).toBe(title)
    expect(ElNotification.error).toHaveBeenCalledWith({ title })
    expect(ElMessage.error).not.toHaveBeenCalled()
  })

  it.each(['无效的刷新令牌', '刷新令牌已过期'])(
    'the refresh-token failure text "%s" fails at once, silently, without a refresh',
    async (msg) => {
      setToken({ accessToken: 'a', refreshToken: 'r' })
      const server = serve({ body: { code: 401, msg, data: null } })
      await expect(request.get({ url: '/x' })).rejects.toThrow(msg)
      expect(server.calls).toHaveLength(1)
      expect(ElMessage.error).not.toHaveBeenCalled()
      expect(ElNotification.error).not.toHaveBeenCalled()
      expect(ElMessageBox.confirm).not.toHaveBeenCalled()
    },
  )

  it('code 900001 runs the forced-logout dialog instead of a notification', async () => {
    ElMessageBox.confirm.mockImplementation(() => Promise.reject(new Error('cancel')))
    vi.spyOn(console, 'info').mockImplementation(() => {})
    serve({ body: { code: 900001, msg: '账号已在别处登录', data: null } })
    await expect(request.post({ url: '/system/auth/login' })).rejects.toThrow('error')
    expect(ElMessageBox.confirm).toHaveBeenCalledOnce()
    expect(ElMessageBox.confirm.mock.calls[0]).toContain(
      '该账号已登录，是否输入管理员密码，强制登出该账号？',
    )
    expect(ElNotification.error).not.toHaveBeenCalled()
  })
})

describe('file replies', () => {
  it('a download answered with a file gives its bytes', async () => {
    const file = new Blob(['PK\u0003\u0004'], { type: 'application/zip' })
    serve({ blob: file, contentType: 'application/zip' })
    const reply = await request.download({ url: '/infra/file/x' })
    expect(reply).toBeInstanceOf(Blob)
    expect(await (reply as Blob).text()).toBe('PK\u0003\u0004')
  })

  it.each(['application/json', 'application/json;charset=UTF-8'])(
    'a download answered with a %s envelope of code 500 shows the server-error toast',
    async (type) => {
      serve({ blob: new Blob([JSON.stringify({ code: 500, msg: '文件不存在' })], { type }) })
      await expect(request.download({ url: '/infra/file/x' })).rejects.toThrow('文件不存在')
      expect(ElMessage.error).toHaveBeenCalledWith('服务器错误,请联系管理员!')
    },
  )

  it('a download answered with a successful JSON envelope gives the envelope', async () => {
    const body = { code: 0, data: { url: 'x' } }
    serve({ blob: new Blob([JSON.stringify(body)], { type: 'application/json' }) })
    await expect(request.download({ url: '/x' })).resolves.toEqual(body)
  })
})

describe('what every call carries', () => {
  it('adds the bearer token, the tenant and no-cache headers to a GET', async () => {
    setToken({ accessToken: 'acc-1', refreshToken: 'ref-1' })
    setCachedTenantId(1)
    const server = serve({ body: { code: 0, data: null } })
    await request.get({ url: '/system/auth/get-permission-info' })
    expect(server.calls[0]!.headers).toMatchObject({
      Authorization: 'Bearer acc-1',
      'tenant-id': '1',
      'Cache-Control': 'no-cache',
      Pragma: 'no-cache',
      'Content-Type': 'application/json',
    })
  })

  it('sends neither token nor tenant when none is stored', async () => {
    const server = serve({ body: { code: 0, data: null } })
    await request.post({ url: '/system/auth/login', data: { username: 'u' } })
    expect(server.calls[0]!.headers).not.toHaveProperty('Authorization')
    expect(server.calls[0]!.headers).not.toHaveProperty('tenant-id')
    expect(server.calls[0]!.headers).not.toHaveProperty('Pragma')
  })

  it('encodes the query with dotted nesting and indexed arrays', async () => {
    const server = serve({ body: { code: 0, data: null } })
    await request.get({
      url: '/exam/task/stulist',
      params: { pageNo: 1, name: 'A&B #1+2', range: { start: 'a b' }, ids: [3, 4] },
    })
    const { query, path } = server.calls[0]!
    expect(query.get('name')).toBe('A&B #1+2')
    expect(query.get('range.start')).toBe('a b')
    expect(query.get('ids[0]')).toBe('3')
    expect(query.get('ids[1]')).toBe('4')
    expect(path).toContain('ids%5B0%5D=3')
  })

  it('encodes a form-urlencoded POST body as a query string', async () => {
    const server = serve({ body: { code: 0, data: null } })
    await request.post({
      url: '/x',
      headersType: 'application/x-www-form-urlencoded',
      data: { a: '1&2', b: ['x'] },
    })
    expect(server.calls[0]!.data).toBe('a=1%262&b%5B0%5D=x')
    expect(server.calls[0]!.headers['Content-Type']).toBe('application/x-www-form-urlencoded')
  })

  it('sends an upload record as one form part per field', async () => {
    const server = serve({ body: { code: 0, data: 'http://x/a.zip' } })
    const file = new File(['zip'], 'u.zip', { type: 'application/zip' })
    await request.upload({
      url: '/infra/file/upload_stu',
      data: { file, stuId: 7, paperId: 'P201', tags: ['a', 'b'], skipped: undefined },
    })
    const sent = server.calls[0]!.data as FormData
    expect(sent).toBeInstanceOf(FormData)
    expect([...sent.keys()]).toEqual(['file', 'stuId', 'paperId', 'tags', 'tags'])
    expect(sent.get('stuId')).toBe('7')
    expect(sent.getAll('tags')).toEqual(['a', 'b'])
    const part = sent.get('file') as File
    expect(part).toBeInstanceOf(File)
    expect(part.name).toBe('u.zip')
  })

  it('lets the caller add headers after the content type', async () => {
    const server = serve({ body: { code: 0, data: null } })
    await request.get({ url: '/x', headersType: 'text/plain', headers: { 'X-Extra': 'y' } })
    expect(server.calls[0]!.headers).toMatchObject({ 'Content-Type': 'text/plain', 'X-Extra': 'y' })
  })
})

import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { installFakeServer } from '@/config/axios/__tests__/fakeServer'
import { setCachedTenantId, setToken } from '@/utils/auth'

import { editorUploadRefusal, IMAGE_RULE, VIDEO_RULE } from '..'
import { uploadForEditor } from '../src/editorUploads'

vi.mock('element-plus', () => import('@/config/axios/__tests__/elementPlusMock'))

const MB = 1024 * 1024
const file = (name: string, type: string) => new File([new Uint8Array(10)], name, { type })

describe('editorUploadRefusal', () => {
  it.each([
    ['a.png', 'image/png', 10, 'image', null],
    ['a.png', 'image/png', 5 * MB, 'image', null],
    ['a.png', 'image/png', 5 * MB + 1, 'image', 'a.png 超过了 5M 的大小限制'],
    ['a.mp4', 'video/mp4', 10, 'image', 'a.mp4 的文件类型不符合要求（image/*）'],
    ['a.mp4', 'video/mp4', 10 * MB, 'video', null],
    ['a.mp4', 'video/mp4', 10 * MB + 1, 'video', 'a.mp4 超过了 10M 的大小限制'],
  ] as const)('%s (%s, %i bytes) as %s', (name, type, size, kind, refusal) => {
    // The size is what the checks read; no need to hold megabytes in memory.
    const given = file(name, type)
    Object.defineProperty(given, 'size', { value: size })
    expect(editorUploadRefusal(given, kind === 'image' ? IMAGE_RULE : VIDEO_RULE)).toBe(refusal)
  })
})

describe('uploadForEditor', () => {
  const alert = vi.fn()

  beforeEach(() => {
    localStorage.clear()
    vi.stubGlobal('alert', alert)
    alert.mockReset()
    setToken({ accessToken: 'ACCESS-1', refreshToken: 'REFRESH-1' })
    setCachedTenantId(7)
  })

  afterEach(() => vi.unstubAllGlobals())

  it('sends the picture with the access token and the tenant, and gives the stored address', async () => {
    const server = installFakeServer(() => ({ body: { code: 0, msg: '', data: 'http://files.test/a.png' } }))
    await expect(uploadForEditor(file('a.png', 'image/png'), IMAGE_RULE)).resolves.toBe('http://files.test/a.png')
    expect(server.calls).toHaveLength(1)
    const [call] = server.calls
    expect(call?.method).toBe('POST')
    expect(call?.path).toBe('/infra/file/upload')
    expect(call?.headers.Authorization).toBe('Bearer ACCESS-1')
    expect(call?.headers['tenant-id']).toBe('7')
    expect(JSON.stringify(call?.headers)).not.toContain('REFRESH-1')
    expect((call?.data as FormData).get('file')).toBeInstanceOf(File)
    expect(alert).not.toHaveBeenCalled()
  })

  it('a refused file is not sent and the reason is alerted', async () => {
    const server = installFakeServer(() => ({ body: { code: 0, data: 'x' } }))
    const big = file('big.png', 'image/png')
    Object.defineProperty(big, 'size', { value: 6 * MB })
    await expect(uploadForEditor(big, IMAGE_RULE)).resolves.toBeNull()
    expect(server.calls).toHaveLength(0)
    expect(alert).toHaveBeenCalledWith('big.png 超过了 5M 的大小限制')
  })

  it('a failing upload alerts its error and inserts nothing', async () => {
    installFakeServer(() => ({ body: { code: 1001, msg: '存储已满', data: null } }))
    await expect(uploadForEditor(file('a.png', 'image/png'), IMAGE_RULE)).resolves.toBeNull()
    expect(alert).toHaveBeenCalledTimes(1)
    expect(alert).toHaveBeenCalledWith('存储已满')
  })
})

import { afterEach, describe, expect, it } from 'vitest'
import { reactive } from 'vue'

import { removeToken, setToken } from '@/utils/auth'

import { articleImageUpload } from '../draft/articleEditorUpload'

interface UploadImageConfig {
  server: string
  fieldName: string
  meta: Record<string, unknown>
  headers: Record<string, string>
  withCredentials: boolean
  timeout: number
}

/** The headers as the uploader sends them: each key read when the request goes out. */
function sentHeaders(headers: Record<string, string>): Record<string, string> {
  return Object.fromEntries(Object.keys(headers).map((name) => [name, headers[name]!]))
}

describe('the article editor picture upload', () => {
  afterEach(() => removeToken())

  it('signs each upload with the access token of that moment, also through the editor’s reactive copy', () => {
    setToken({ accessToken: 'token-when-opened', refreshToken: 'refresh-1' })
    const config = reactive(articleImageUpload(7, () => undefined))
    const upload = config.MENU_CONF!.uploadImage as unknown as UploadImageConfig
    expect(sentHeaders(upload.headers)).toMatchObject({ Accept: '*', Authorization: 'Bearer token-when-opened' })

    setToken({ accessToken: 'token-after-refresh', refreshToken: 'refresh-2' })
    expect(sentHeaders(upload.headers).Authorization).toBe('Bearer token-after-refresh')
  })

  it('posts the file to the permanent materials of the account as an image, with credentials, for 5 s at most', () => {
    const upload = articleImageUpload(7, () => undefined).MENU_CONF!.uploadImage as unknown as UploadImageConfig
    expect(upload.server.endsWith('/mp/material/upload-permanent')).toBe(true)
    expect(upload.fieldName).toBe('file')
    expect(upload.meta).toEqual({ accountId: 7, type: 'image' })
    expect(upload.withCredentials).toBe(true)
    expect(upload.timeout).toBe(5000)
  })
})

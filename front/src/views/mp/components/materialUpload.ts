// Uploads of the official-account pages: a material file with its form fields, sent with the
// access token read when the upload starts (a token refreshed since the page opened still works).

import { config } from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'
import { getAccessToken } from '@/utils/auth'

import { uploadRefusal, type UploadKind } from './uploadCheck'

export interface UploadedMaterial {
  mediaId: string
  url: string
  name?: string
}

export type MaterialUploadPath = 'upload-temporary' | 'upload-permanent'

/** Posts `file` with `fields`; resolves with the server's envelope (any code). */
export async function postMaterial(path: MaterialUploadPath, file: Blob, fields: Record<string, string>): Promise<ServerEnvelope<UploadedMaterial>> {
  const form = new FormData()
  form.append('file', file, file instanceof File ? file.name : 'file')
  for (const [name, value] of Object.entries(fields)) form.append(name, value)
  const response = await fetch(`${config.base_url}/mp/material/${path}`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${getAccessToken() ?? ''}` },
    body: form,
  })
  if (!response.ok) throw new Error(`HTTP ${response.status}`)
  return (await response.json()) as ServerEnvelope<UploadedMaterial>
}

/** Why an upload ended without a material: the file's check, the server's code or the transport. */
export type UploadFailure = 'refused' | 'server' | 'transport'

export type UploadOutcome = { ok: true; material: UploadedMaterial } | { ok: false; failure: UploadFailure; message: string }

/**
 * Checks and uploads one file of `kind`: a refused file, a non-zero code ("上传出错：" + msg) and a
 * transport failure ("上传失败: " + message) each end with their message.
 */
export async function uploadChecked(
  kind: UploadKind,
  path: MaterialUploadPath,
  file: File,
  fields: Record<string, string>,
): Promise<UploadOutcome> {
  const refusal = uploadRefusal(kind, file)
  if (refusal) return { ok: false, failure: 'refused', message: refusal }
  try {
    const envelope = await postMaterial(path, file, fields)
    if ((envelope.code ?? 0) !== 0) return { ok: false, failure: 'server', message: `上传出错：${envelope.msg}` }
    return { ok: true, material: envelope.data }
  } catch (error) {
    return { ok: false, failure: 'transport', message: `上传失败: ${error instanceof Error ? error.message : String(error)}` }
  }
}

// Where and how the user import uploads: the address below the REST base and the headers of the
// signed-in user, read when the upload starts.

import { USER_IMPORT_PATH } from '@/api/system/user'
import type { UserImportResult } from '@/api/system/user'
import { config } from '@/config/axios'
import { envelopeCode, isEnvelope } from '@/config/axios/envelope'
import { getAccessToken, getCachedTenantId } from '@/utils/auth'

import { importResultText } from './importResult'

export const IMPORT_TEXTS = {
  noFile: '请上传文件',
  tooMany: '最多只能上传一个文件！',
  transportFailure: '上传失败，请您重新上传！',
} as const

export function importAddress(updateSupport: boolean): string {
  return `${config.base_url}${USER_IMPORT_PATH}?updateSupport=${String(updateSupport)}`
}

/** The upload's headers: the access token and the school, as they are now. */
export function importHeaders(): Record<string, string> {
  return { Authorization: `Bearer ${getAccessToken() ?? ''}`, 'tenant-id': String(getCachedTenantId() ?? '') }
}

/** What the page shows for an upload's reply: the result text, or the error to report. */
export type ImportOutcome = { ok: true; text: string } | { ok: false; error: string }

export function importOutcome(reply: unknown): ImportOutcome {
  if (!isEnvelope(reply)) return { ok: false, error: IMPORT_TEXTS.transportFailure }
  if (envelopeCode(reply) !== config.result_code) {
    return { ok: false, error: typeof reply.msg === 'string' && reply.msg !== '' ? reply.msg : IMPORT_TEXTS.transportFailure }
  }
  return { ok: true, text: importResultText((reply.data ?? {}) as Partial<UserImportResult>) }
}

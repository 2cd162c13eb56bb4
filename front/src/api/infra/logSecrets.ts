// The server records the console's own calls as they were sent: sign-in passwords, access and
// refresh tokens, storage secrets. The API log pages never show those values: the value of every
// key whose name ends in "password", "token" or "secret" (any case) is masked, in query strings
// and in JSON texts, wherever the key sits.

import type { CrudApi } from '@/api/crud'

export const SECRET_MASK = '******'

const SECRET_NAME = '(?:password|token|secret)'
// "key": "value" or "key": 123 / true / false, at any depth of a JSON text.
const JSON_PAIR = new RegExp(`"([^"\\\\]*${SECRET_NAME})"(\\s*:\\s*)("(?:[^"\\\\]|\\\\.)*"|-?\\d[\\d.eE+-]*|true|false)`, 'gi')
// key=value of a query string (after "?", "&", a blank or at the start).
const QUERY_PAIR = new RegExp(`(^|[?&\\s])([^=&?#\\s"]*${SECRET_NAME})=([^&#\\s"]+)`, 'gi')

/** The text with every secret value masked; other text unchanged. */
export function maskLogSecrets(text: string | null | undefined): string {
  if (text === null || text === undefined) return ''
  return text
    .replace(JSON_PAIR, (_match, key: string, colon: string) => `"${key}"${colon}"${SECRET_MASK}"`)
    .replace(QUERY_PAIR, (_match, lead: string, key: string) => `${lead}${key}=${SECRET_MASK}`)
}

/** The fields of a log record that repeat what was sent and answered. */
const RECORDED_FIELDS = ['requestUrl', 'requestParams', 'responseBody'] as const

/** A log record whose request and response texts have their secrets masked. */
export function maskLogRecord<T extends object>(record: T): T {
  const copy: Record<string, unknown> = { ...(record as Record<string, unknown>) }
  for (const field of RECORDED_FIELDS) {
    if (typeof copy[field] === 'string') copy[field] = maskLogSecrets(copy[field])
  }
  return copy as T
}

/** A log's calls whose page and record arrive with their recorded secrets masked. */
export function maskedLogApi<T extends object>(calls: CrudApi<T>): CrudApi<T> {
  return {
    ...calls,
    page: async (params) => {
      const page = await calls.page(params)
      return { ...page, list: page.list.map(maskLogRecord) }
    },
    get: async (id) => maskLogRecord(await calls.get(id)),
  }
}

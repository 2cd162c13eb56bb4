import type { AxiosRequestConfig } from 'axios'

import { config } from './config'
import type { ServerEnvelope } from './envelope'
import { service } from './serviceOnDemand'

export { refreshAccessToken, service } from './serviceOnDemand'
export type { ServiceCalls } from './serviceOnDemand'
export type { ServiceClient } from './service'
export { isRelogin, promptRelogin } from './relogin'
export { config } from './config'
export { EmptyReplyError, NotAnEnvelopeError, ServerReplyError } from './envelope'
export type { ServerEnvelope } from './envelope'

/** One call of the `request` helper. */
export interface RequestOptions extends Omit<AxiosRequestConfig, 'method' | 'headers'> {
  /** Content-Type of the call; "application/json" when not given. */
  headersType?: string
  /** Further headers, added after the Content-Type. */
  headers?: Record<string, string>
}

type Method = 'GET' | 'POST' | 'PUT' | 'DELETE'

const MULTIPART = 'multipart/form-data'

function appendPart(form: FormData, name: string, value: unknown): void {
  if (value === undefined || value === null) return
  if (value instanceof Blob) form.append(name, value)
  else if (typeof value === 'object') form.append(name, JSON.stringify(value))
  else form.append(name, String(value))
}

/** A record body becomes one form part per field: files as file parts, lists as repeated parts. */
function multipartBody(data: unknown): unknown {
  if (typeof data !== 'object' || data === null || data instanceof FormData) return data
  if (data instanceof Blob || Array.isArray(data)) return data
  const form = new FormData()
  for (const [name, value] of Object.entries(data)) {
    if (Array.isArray(value)) value.forEach((item) => appendPart(form, name, item))
    else appendPart(form, name, value)
  }
  return form
}

function send<R>(method: Method, option: RequestOptions): Promise<R | undefined> {
  const { headersType, headers, ...call } = option
  return service.request<R | undefined>({
    ...call,
    method,
    headers: { 'Content-Type': headersType || config.default_headers, ...headers },
  })
}

/** A call settles without an envelope only when it waits for a new sign-in on a sign-in page. */
function envelopeOf<T>(reply: ServerEnvelope<T> | undefined, option: RequestOptions) {
  if (reply === undefined) {
    throw new Error(`${option.url ?? 'The call'} got no reply: a new sign-in is needed`)
  }
  return reply
}

async function dataOf<T>(method: Method, option: RequestOptions): Promise<T> {
  return envelopeOf(await send<ServerEnvelope<T>>(method, option), option).data
}

/** Calls of the exam server: get/post/put/delete give the reply's `data`. */
export const request = {
  get: <T = unknown>(option: RequestOptions): Promise<T> => dataOf<T>('GET', option),
  post: <T = unknown>(option: RequestOptions): Promise<T> => dataOf<T>('POST', option),
  put: <T = unknown>(option: RequestOptions): Promise<T> => dataOf<T>('PUT', option),
  delete: <T = unknown>(option: RequestOptions): Promise<T> => dataOf<T>('DELETE', option),
  /** POST giving the whole envelope. */
  postOriginal: async <T = unknown>(option: RequestOptions): Promise<ServerEnvelope<T>> =>
    envelopeOf(await send<ServerEnvelope<T>>('POST', option), option),
  /** Multipart POST (a record body goes as one part per field) giving the whole envelope. */
  upload: async <T = unknown>(option: RequestOptions): Promise<ServerEnvelope<T>> =>
    envelopeOf(
      await send<ServerEnvelope<T>>('POST', {
        ...option,
        headersType: MULTIPART,
        data: multipartBody(option.data),
      }),
      option,
    ),
  /** GET of a file: its bytes, or the envelope when the server answered JSON. */
  download: async <T = unknown>(option: RequestOptions): Promise<Blob | ServerEnvelope<T>> => {
    const reply = await send<Blob | ServerEnvelope<T>>('GET', { ...option, responseType: 'blob' })
    if (reply === undefined) return envelopeOf<T>(reply, option)
    return reply
  },
}

export default request

import axios from 'axios'
import type {
  AxiosInstance,
  AxiosRequestConfig,
  AxiosResponse,
  InternalAxiosRequestConfig,
} from 'axios'

// qs comes with the client, which itself loads with the first call: fetched per call instead, it
// let a call without parameters overtake one made before it.
import qs from 'qs'

import { t } from '@/hooks/web/useI18n'
import { showFeedback } from '@/plugins/feedbackOnDemand'
import { getAccessToken, getCachedTenantId, getRefreshToken, setToken } from '@/utils/auth'
import type { TokenPair } from '@/utils/auth'
import { isNonEmptyString, isRecord } from '@/utils/typeGuards'

import { config } from './config'
import {
  CODE_SERVER_ERROR,
  CODE_SIGNED_IN_ELSEWHERE,
  CODE_UNAUTHORIZED,
  EmptyReplyError,
  NotAnEnvelopeError,
  ServerReplyError,
  envelopeCode,
  isEnvelope,
} from './envelope'
import type { ServerEnvelope } from './envelope'
import { REFRESH_TOKEN_FAILURE_TEXTS, defaultMessageFor } from './errorCode'
import { runForcedLogout } from './forcedLogout'
import { refreshAccessToken } from './plainClient'
import { promptRelogin } from './relogin'

const FORM_URLENCODED = 'application/x-www-form-urlencoded'
const JSON_MEDIA_TYPE = 'application/json'

/** The shared client of the exam server: resolves with the reply envelope (or a file's bytes). */
export interface ServiceClient {
  request<R = ServerEnvelope>(call: AxiosRequestConfig): Promise<R>
  get<R = ServerEnvelope>(url: string, call?: AxiosRequestConfig): Promise<R>
  post<R = ServerEnvelope>(url: string, data?: unknown, call?: AxiosRequestConfig): Promise<R>
  put<R = ServerEnvelope>(url: string, data?: unknown, call?: AxiosRequestConfig): Promise<R>
  delete<R = ServerEnvelope>(url: string, call?: AxiosRequestConfig): Promise<R>
  readonly defaults: AxiosInstance['defaults']
}

const client = axios.create({
  baseURL: config.base_url,
  timeout: config.request_timeout,
  withCredentials: false,
  // Nested fields as parent.child=value, array elements as name[index]=value, percent-encoded.
  paramsSerializer: { serialize: (params) => qs.stringify(params, { allowDots: true }) },
})

// Per-window refresh state: one refresh at a time, the calls that met 401 meanwhile wait for it.
let refreshing = false
let waitingCalls: Array<() => void> = []

async function prepareCall(call: InternalAxiosRequestConfig): Promise<InternalAxiosRequestConfig> {
  const token = getAccessToken()
  if (token) call.headers.set('Authorization', `Bearer ${token}`)
  const tenantId = getCachedTenantId()
  if (tenantId !== null) call.headers.set('tenant-id', String(tenantId))
  const method = (call.method ?? 'get').toUpperCase()
  if (method === 'GET') {
    call.headers.set('Cache-Control', 'no-cache')
    call.headers.set('Pragma', 'no-cache')
  } else if (method === 'POST') {
    const contentType = String(call.headers.get('Content-Type') ?? '')
    if (contentType.startsWith(FORM_URLENCODED) && typeof call.data !== 'string') {
      call.data = qs.stringify(call.data)
    }
  }
  return call
}

function isBinaryBody(body: unknown): body is Blob | ArrayBuffer | ArrayBufferView {
  return body instanceof Blob || body instanceof ArrayBuffer || ArrayBuffer.isView(body)
}

/** The media type without parameters ("application/json; charset=utf-8" → "application/json"). */
function mediaType(type: unknown): string {
  return String(type ?? '')
    .split(';')[0]!
    .trim()
    .toLowerCase()
}

async function binaryText(body: Blob | ArrayBuffer | ArrayBufferView): Promise<string> {
  if (body instanceof Blob) return body.text()
  return new TextDecoder().decode(body)
}

/** A file reply is the result as it is; a JSON one (an error instead of the file) is an envelope. */
async function envelopeOfBinary(
  body: Blob | ArrayBuffer | ArrayBufferView,
  response: AxiosResponse,
): Promise<unknown> {
  const type = body instanceof Blob ? body.type : response.headers['content-type']
  if (mediaType(type) !== JSON_MEDIA_TYPE) return body
  return JSON.parse(await binaryText(body)) as unknown
}

function replyText(body: unknown, code: number): string {
  if (isRecord(body) && isNonEmptyString(body.msg)) return body.msg
  return defaultMessageFor(code)
}

// A call sent again after a refresh carries this mark: meeting 401 once more
// asks for a new sign-in instead of refreshing again, so a server that keeps
// refusing fresh tokens cannot keep a window refreshing forever.
type ReplayedCall = InternalAxiosRequestConfig & { kestrovaReplayed?: boolean }

function replay(call: InternalAxiosRequestConfig): Promise<unknown> {
  // The request step puts the access token stored by then into the Authorization header.
  const replayed: ReplayedCall = { ...call, kestrovaReplayed: true }
  return client.request(replayed)
}

function releaseWaitingCalls(): void {
  const released = waitingCalls
  waitingCalls = []
  for (const send of released) send()
}

async function requestNewTokens(): Promise<TokenPair | null> {
  try {
    return await refreshAccessToken()
  } catch (error) {
    console.error('[令牌刷新] 请求失败:', error instanceof Error ? error.message : error)
    return null
  }
}

/** A call that met envelope code 401: refresh once for all such calls, then send it again. */
async function refreshAndReplay(call: InternalAxiosRequestConfig): Promise<unknown> {
  if (refreshing) {
    return new Promise((resolve, reject) => {
      waitingCalls.push(() => {
        replay(call).then(resolve, reject)
      })
    })
  }
  if (!getRefreshToken()) return promptRelogin()
  refreshing = true
  try {
    const tokens = await requestNewTokens()
    if (!tokens) {
      releaseWaitingCalls()
      return promptRelogin()
    }
    setToken(tokens)
    releaseWaitingCalls()
    return replay(call)
  } finally {
    waitingCalls = []
    refreshing = false
  }
}

async function classifyReply(response: AxiosResponse): Promise<unknown> {
  let body: unknown = response.data
  if (body === undefined || body === null || body === '') {
    throw new EmptyReplyError(response.config.url)
  }
  if (isBinaryBody(body)) {
    body = await envelopeOfBinary(body, response)
    if (isBinaryBody(body)) return body
  }
  if (!isEnvelope(body)) throw new NotAnEnvelopeError(response.config.url)
  const code = envelopeCode(body)
  const text = replyText(body, code)
  if (REFRESH_TOKEN_FAILURE_TEXTS.includes(text)) {
    throw new ServerReplyError(text, code, text)
  }
  if (code === CODE_UNAUTHORIZED) {
    if ((response.config as ReplayedCall).kestrovaReplayed) return promptRelogin()
    return refreshAndReplay(response.config)
  }
  if (code === CODE_SERVER_ERROR) {
    const shown = t('sys.api.errMsg500')
    await showFeedback(({ ElMessage }) => ElMessage.error(shown), shown)
    throw new ServerReplyError(text, code, text)
  }
  if (code === CODE_SIGNED_IN_ELSEWHERE) {
    await runForcedLogout()
    throw new ServerReplyError('error', code, text)
  }
  if (code !== config.result_code) {
    await showFeedback(({ ElNotification }) => ElNotification.error({ title: text }), text)
    throw new ServerReplyError('error', code, text)
  }
  return body
}

function transportFailureText(error: unknown): string {
  if (axios.isAxiosError(error)) {
    if (error.response) return t('sys.api.apiRequestFailed') + String(error.response.status)
    if (error.code === 'ECONNABORTED' || error.code === 'ETIMEDOUT') {
      return t('sys.api.apiTimeoutMessage')
    }
    if (error.code === 'ERR_NETWORK') return t('sys.api.errorMessage')
  }
  return error instanceof Error ? error.message : String(error)
}

/** No reply, a time-out or an HTTP error status (401 included: only envelope 401 refreshes). */
async function handleTransportFailure(error: unknown): Promise<never> {
  const shown = transportFailureText(error)
  await showFeedback(({ ElMessage }) => ElMessage.error(shown), shown)
  throw error
}

client.interceptors.request.use(prepareCall)
// The body (envelope or file) stands in for the response object, which axios' types do not model.
client.interceptors.response.use(
  (response) => classifyReply(response) as Promise<never>,
  handleTransportFailure,
)

export const service: ServiceClient = client as unknown as ServiceClient

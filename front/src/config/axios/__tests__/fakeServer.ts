// A stand-in for the exam server behind both HTTP clients: records every call and answers it
// from a handler, the way the browser adapter would (HTTP error statuses reject).
import axios, { AxiosError, AxiosHeaders } from 'axios'
import type { AxiosAdapter, AxiosResponse, InternalAxiosRequestConfig } from 'axios'
import { createI18n } from 'vue-i18n'

import { setI18nInstance } from '@/locales/instance'
import type { AppI18n } from '@/locales/instance'
import zhCN from '@/locales/lang/zh-CN'

import { plainClient } from '../plainClient'
import { service } from '../service'

export interface RecordedCall {
  method: string
  /** Path below the REST base, with its encoded query. */
  path: string
  /** The query parameters as the server decodes them. */
  query: URLSearchParams
  headers: Record<string, string>
  data: unknown
}

export type FakeReply =
  | { status?: number; body?: unknown; blob?: Blob; contentType?: string }
  | { failure: 'network' | 'timeout' }

export type FakeHandler = (call: RecordedCall) => FakeReply | Promise<FakeReply>

function record(config: InternalAxiosRequestConfig): RecordedCall {
  const url = new URL(axios.getUri(config), 'http://exam.test')
  const base = new URL(config.baseURL ?? '', 'http://exam.test').pathname.replace(/\/$/, '')
  const headers = Object.fromEntries(
    Object.entries(AxiosHeaders.from(config.headers).toJSON()).map(([k, v]) => [k, String(v)]),
  )
  return {
    method: (config.method ?? 'get').toUpperCase(),
    path: url.pathname.slice(base.length) + url.search,
    query: url.searchParams,
    headers,
    data: config.data,
  }
}

export function installFakeServer(handler: FakeHandler): { calls: RecordedCall[] } {
  const calls: RecordedCall[] = []
  const adapter: AxiosAdapter = async (config) => {
    const call = record(config)
    calls.push(call)
    const reply = await handler(call)
    if ('failure' in reply) {
      throw reply.failure === 'network'
        ? new AxiosError('Network Error', AxiosError.ERR_NETWORK, config)
        : new AxiosError('timeout of 5ms exceeded', AxiosError.ECONNABORTED, config)
    }
    const status = reply.status ?? 200
    const data =
      reply.blob ?? (reply.body === undefined ? '' : (JSON.stringify(reply.body) as unknown))
    const response: AxiosResponse = {
      data,
      status,
      statusText: String(status),
      headers: new AxiosHeaders({ 'content-type': reply.contentType ?? 'application/json' }),
      config,
    }
    if (config.validateStatus && !config.validateStatus(status)) {
      throw new AxiosError(
        `Request failed with status code ${status}`,
        AxiosError.ERR_BAD_REQUEST,
        config,
        null,
        response,
      )
    }
    return response
  }
  service.defaults.adapter = adapter
  plainClient.defaults.adapter = adapter
  return { calls }
}

/** Installs the zh-CN messages, as the boot does, so the texts the user sees can be checked. */
export function installChineseTexts(): void {
  const i18n = createI18n({
    legacy: false,
    locale: 'zh-CN',
    messages: { 'zh-CN': zhCN },
  }) as unknown as AppI18n
  setI18nInstance(i18n)
}

/** A promise with its settle functions outside, to hold a reply until the test releases it. */
export function deferred<T>() {
  let resolve!: (value: T) => void
  const promise = new Promise<T>((done) => {
    resolve = done
  })
  return { promise, resolve }
}

/** Lets every pending promise callback and timer of zero delay run. */
export async function flush(): Promise<void> {
  for (let i = 0; i < 10; i += 1) await new Promise((done) => setTimeout(done, 0))
}

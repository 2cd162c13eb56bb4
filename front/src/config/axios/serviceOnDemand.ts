// The request client proper (axios, the reply handling, the token refresh and the dialogs it may
// show) is a chunk of its own, fetched with the first call: a window's first paint, and the
// sign-in page, which calls nothing before the student acts, do not wait for it.
import type { AxiosRequestConfig } from 'axios'

import type { TokenPair } from '@/utils/auth'

import type { ServiceClient } from './service'

/** The shared client's calls; its settings stay with the client itself. */
export type ServiceCalls = Omit<ServiceClient, 'defaults'>

let loading: Promise<ServiceClient> | undefined

/** The client, loaded once (a failed load is tried again with the next call). */
function loadService(): Promise<ServiceClient> {
  loading ??= import('./service').then(
    (module) => module.service,
    (error: unknown) => {
      loading = undefined
      throw error
    },
  )
  return loading
}

/** Calls in the order they are made, each sent once the client is there. */
export const service: ServiceCalls = {
  request: async <R>(call: AxiosRequestConfig) => (await loadService()).request<R>(call),
  get: async <R>(url: string, call?: AxiosRequestConfig) => (await loadService()).get<R>(url, call),
  post: async <R>(url: string, data?: unknown, call?: AxiosRequestConfig) =>
    (await loadService()).post<R>(url, data, call),
  put: async <R>(url: string, data?: unknown, call?: AxiosRequestConfig) =>
    (await loadService()).put<R>(url, data, call),
  delete: async <R>(url: string, call?: AxiosRequestConfig) => (await loadService()).delete<R>(url, call),
}

/** Asks the server for a new token pair through the plain client (fetched with this call). */
export async function refreshAccessToken(): Promise<TokenPair | null> {
  return (await import('./plainClient')).refreshAccessToken()
}

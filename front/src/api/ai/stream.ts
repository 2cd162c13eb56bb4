// The AI answers stream as server-sent events read from a POST request, outside the HTTP client:
// a bearer access token, no tenant header, kept open while the window is hidden, cancelled by an
// abort signal and never retried (fetch-event-source retries failed streams unless its error
// handler throws). The library is loaded with the first stream.

import { config } from '@/config/axios'
import { getAccessToken } from '@/utils/auth'

export interface StreamHandlers {
  /** The data of one event. */
  onMessage: (data: string) => void
  /** The server ended the stream. */
  onClose: () => void
}

/** A reply that is not an event stream: its server message (a JSON envelope) or its content type. */
async function refusal(response: Response): Promise<Error> {
  const type = response.headers.get('content-type') ?? ''
  if (type.includes('application/json')) {
    try {
      const envelope = (await response.json()) as { code?: number; msg?: string }
      if (envelope.msg) return new Error(envelope.msg)
    } catch (error) {
      console.warn('[AI] 无法读取服务器的回复:', error instanceof Error ? error.message : error)
    }
  }
  return new Error(`服务器没有返回事件流（HTTP ${response.status}，${type || '无内容类型'}）`)
}

/**
 * Posts `body` to `path` below the REST base and reads the answer as events. Resolves when the
 * stream ends or is aborted; rejects, once and without a retry, when the transport fails.
 */
export async function postEventStream(path: string, body: unknown, signal: AbortSignal, handlers: StreamHandlers): Promise<void> {
  const { fetchEventSource, EventStreamContentType } = await import('@microsoft/fetch-event-source')
  if (signal.aborted) return
  await fetchEventSource(`${config.base_url}${path}`, {
    method: 'POST',
    headers: {
      'Content-Type': 'application/json',
      Accept: EventStreamContentType,
      Authorization: `Bearer ${getAccessToken() ?? ''}`,
    },
    body: JSON.stringify(body),
    signal,
    openWhenHidden: true,
    async onopen(response) {
      const type = response.headers.get('content-type') ?? ''
      if (response.ok && type.startsWith(EventStreamContentType)) return
      throw await refusal(response)
    },
    onmessage: (event) => handlers.onMessage(event.data),
    onclose: handlers.onClose,
    onerror(error: unknown) {
      throw error instanceof Error ? error : new Error(String(error))
    },
  })
}

// What one event of an AI stream means. Every event carries an envelope {code, msg, data}; an
// event that is not JSON is skipped rather than ending the stream.

export type StreamEvent<Data> =
  | { kind: 'data'; data: Data }
  /** Code other than 0: the server's message (the stream goes on). */
  | { kind: 'error'; message: string }
  | { kind: 'skip'; reason: string }

export function readStreamEvent<Data>(raw: string): StreamEvent<Data> {
  let envelope: { code?: unknown; msg?: unknown; data?: unknown }
  try {
    envelope = JSON.parse(raw) as typeof envelope
  } catch {
    return { kind: 'skip', reason: `不是 JSON：${raw.slice(0, 80)}` }
  }
  if (typeof envelope !== 'object' || envelope === null) return { kind: 'skip', reason: `不是信封：${raw.slice(0, 80)}` }
  const code = envelope.code === undefined ? 0 : Number(envelope.code)
  if (code !== 0) return { kind: 'error', message: typeof envelope.msg === 'string' ? envelope.msg : `错误码 ${String(envelope.code)}` }
  return { kind: 'data', data: envelope.data as Data }
}

// qs, the encoder of query strings and form bodies, is with its helpers about as large as the
// rest of the request client; it is fetched with the first call that sends parameters or a form
// body instead of delaying every window's first paint.
import type * as qs from 'qs'
import type { IStringifyOptions } from 'qs'

type Encoder = typeof qs

let encoder: Encoder | undefined
let loading: Promise<Encoder> | undefined

/** The encoder, loaded once (a failed load is tried again with the next call). */
export function loadQueryEncoder(): Promise<Encoder> {
  loading ??= import('qs').then(
    (module) => (encoder = module.default),
    (error: unknown) => {
      loading = undefined
      throw error
    },
  )
  return loading
}

/** Encodes with the loaded encoder; the request step loads it before a call needs it. */
export function encodeQuery(value: unknown, options?: IStringifyOptions): string {
  if (!encoder) throw new Error('The query-string encoder is used before it was loaded')
  return encoder.stringify(value, options)
}

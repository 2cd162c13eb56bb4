/** The body of every JSON reply of the exam server. */
export interface ServerEnvelope<T = unknown> {
  /** 0 (or missing) means success. */
  code?: number
  msg?: string
  data: T
}

/** Envelope code of a reply whose access token is no longer valid. */
export const CODE_UNAUTHORIZED = 401
/** Envelope code of a server error. */
export const CODE_SERVER_ERROR = 500
/** Envelope code of an account that is signed in elsewhere. */
export const CODE_SIGNED_IN_ELSEWHERE = 900001

/** A call that the server answered with an envelope code other than success. */
export class ServerReplyError extends Error {
  constructor(
    message: string,
    /** The envelope code, 0 and missing read as 200. */
    readonly code: number,
    /** The text of the reply (its `msg`, or the default text of its code). */
    readonly serverMessage: string,
  ) {
    super(message)
    this.name = 'ServerReplyError'
  }
}

/** A reply with an HTTP success status and nothing in its body. */
export class EmptyReplyError extends Error {
  constructor(url: string | undefined) {
    super(`The exam server answered ${url ?? 'a call'} with an empty body`)
    this.name = 'EmptyReplyError'
  }
}

/**
 * A reply with an HTTP success status whose body is no envelope object: an HTML page of a proxy
 * or a portal, a bare "OK". It says nothing about the call, so it never counts as success.
 */
export class NotAnEnvelopeError extends Error {
  constructor(url: string | undefined) {
    super(`The exam server answered ${url ?? 'a call'} with a body that is not a reply envelope`)
    this.name = 'NotAnEnvelopeError'
  }
}

/** Whether a reply body is an envelope object (a missing `code` still counts as success). */
export function isEnvelope(body: unknown): body is Record<string, unknown> {
  return typeof body === 'object' && body !== null && !Array.isArray(body)
}

/**
 * The code of a reply body: its `code`, read as 200 when it is 0 or missing. A body that is not
 * an envelope has no code (NaN), so it never reads as success.
 */
export function envelopeCode(body: unknown): number {
  if (!isEnvelope(body)) return Number.NaN
  const code = body.code
  if (code === undefined || code === null || code === 0 || code === '') return 200
  return Number(code)
}

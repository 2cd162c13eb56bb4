// The page's side of the host bridge. The host injects `window.__KESTROVA__` into every top-level
// page of the app's origin before any page script runs; everything in this folder goes through
// `invoke` below.
//
// Failures: the low-level bridge rejects with the host's error text (a plain string). `invoke`
// turns that into a `HostError` whose `message` is exactly that text, so callers can test
// `error.message.includes("No such file or directory")`, `String(error)` still contains the text,
// and stack traces and `instanceof` work. `hostErrorText` gives the text of any caught value.

import './testBuildShim'

/** What the host wrote into the page: the window's label, the version, installation settings. */
export interface HostMetadata {
  readonly label: string
  readonly version: string
  readonly settings: Readonly<Record<string, unknown>>
}

/** An event as the host hands it to a registered handler. */
export interface HostEventMessage {
  readonly event: string
  readonly id: number
  readonly payload: unknown
}

/** The low-level object the host (or the browser shim) puts on `window.__KESTROVA__`. */
export interface HostBridge {
  readonly metadata: HostMetadata
  invoke(command: string, args?: object, payload?: Uint8Array | ArrayBuffer): Promise<unknown>
  registerHandler(handler: (message: HostEventMessage) => void): number
  unregisterHandler(id: number): void
  receive(message: { event: string; payload: unknown; handlers: number[] }): void
}

declare global {
  interface Window {
    __KESTROVA__?: HostBridge
  }
}

/** A host call that failed; `message` is the host's error text, unchanged. */
export class HostError extends Error {
  override readonly name = 'HostError'
  /** The command identifier of the failed call. */
  readonly command: string

  constructor(command: string, text: string, options?: { cause?: unknown }) {
    super(text, options)
    this.command = command
  }
}

/** The text of any failure: a host error's text, an Error's message, a rejected string itself. */
export function hostErrorText(error: unknown): string {
  if (error instanceof Error) return error.message
  if (typeof error === 'string') return error
  return String(error)
}

/** Raised when a page calls the host in a context without one (plain browser, unit test). */
export class HostUnavailableError extends Error {
  override readonly name = 'HostUnavailableError'
  constructor() {
    super(
      'The Kestrova host bridge (window.__KESTROVA__) is missing: this page runs outside the ' +
        'desktop host and no host shim is installed.',
    )
  }
}

/** True when a host (or a shim) is present in this page. */
export function isHostAvailable(): boolean {
  return typeof window !== 'undefined' && window.__KESTROVA__ !== undefined
}

/**
 * The bridge of this page. Read on every call, never cached, so that a shim installed (or
 * replaced) after this module loaded is the one used.
 */
export function hostBridge(): HostBridge {
  const bridge = typeof window === 'undefined' ? undefined : window.__KESTROVA__
  if (bridge === undefined) throw new HostUnavailableError()
  return bridge
}

export function hostMetadata(): HostMetadata {
  return hostBridge().metadata
}

/**
 * Calls a host command with named arguments. `payload`, when given, travels as the raw request
 * body (file contents) and `args` separately. Resolves with the reply (a JSON value, or a
 * Uint8Array for raw bytes); rejects with a `HostError` carrying the host's text.
 */
export async function invoke(
  command: string,
  args?: object,
  payload?: Uint8Array | ArrayBuffer,
): Promise<unknown> {
  const bridge = hostBridge()
  try {
    return await bridge.invoke(command, args, payload)
  } catch (reason: unknown) {
    if (typeof reason === 'string') throw new HostError(command, reason)
    // Not a host answer (a failed request, a fault in the bridge): keep it as the cause.
    throw new HostError(command, hostErrorText(reason), { cause: reason })
  }
}

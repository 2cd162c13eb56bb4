// Host events: named messages with a JSON payload, between the windows of the application.
//
// A listener with no target hears every emission of its event; a listener bound to a window label
// hears emissions to all windows and emissions to that label. The handler id is taken from the
// bridge before the host is asked to listen, so an event the host sends while the request is
// still on its way is not lost.

import { hostBridge, invoke } from './core'
import { Operation } from './operations'

export interface HostEvent<T> {
  /** The event name. */
  readonly event: string
  /** The id of the handler that received it. */
  readonly id: number
  readonly payload: T
}

export type EventCallback<T> = (event: HostEvent<T>) => void

/** Stops listening; the handler is detached at once, the host is told asynchronously. */
export type UnlistenFn = () => Promise<void>

export interface ListenOptions {
  /** Only emissions to all windows and to this label (default: every emission). */
  readonly target?: string | null
}

export async function listen<T = unknown>(
  event: string,
  handler: EventCallback<T>,
  options: ListenOptions = {},
): Promise<UnlistenFn> {
  const bridge = hostBridge()
  const id = bridge.registerHandler((message) => {
    handler({ event: message.event, id: message.id, payload: message.payload as T })
  })
  try {
    await invoke(Operation.event.listen, { event, target: options.target ?? null, handler: id })
  } catch (error) {
    bridge.unregisterHandler(id)
    throw error
  }
  let listening = true
  return async () => {
    if (!listening) return
    listening = false
    bridge.unregisterHandler(id)
    await invoke(Operation.event.unlisten, { event, handler: id })
  }
}

/** Like `listen`, for the first event only: the listener removes itself before the handler runs. */
export async function once<T = unknown>(
  event: string,
  handler: EventCallback<T>,
  options: ListenOptions = {},
): Promise<UnlistenFn> {
  let fired = false
  // The event can arrive before `listen` has handed back the unlisten function.
  const pending: { unlisten?: UnlistenFn; firedEarly: boolean } = { firedEarly: false }
  const stop = (unlisten: UnlistenFn): void => {
    unlisten().catch((error: unknown) => {
      console.error(`[host] could not stop listening to "${event}":`, error)
    })
  }
  const unlisten = await listen<T>(
    event,
    (message) => {
      if (fired) return
      fired = true
      if (pending.unlisten === undefined) pending.firedEarly = true
      else stop(pending.unlisten)
      handler(message)
    },
    options,
  )
  pending.unlisten = unlisten
  if (pending.firedEarly) stop(unlisten)
  return unlisten
}

/** Sends an event to every listener of every window. */
export async function emit(event: string, payload?: unknown): Promise<void> {
  await invoke(Operation.event.emit, { event, payload: payload ?? null })
}

/** Sends an event to the listeners bound to `target` and to the listeners without a target. */
export async function emitTo(target: string, event: string, payload?: unknown): Promise<void> {
  await invoke(Operation.event.emitTo, { target, event, payload: payload ?? null })
}

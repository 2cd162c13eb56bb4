// Windows addressed by label. A `HostWindow` is a handle to a window that exists (the current
// one, or one looked up by label); a `HostWebviewWindow` asks the host to create its window.

import { WINDOW_CREATED_EVENT, WINDOW_ERROR_EVENT } from './constants'
import { hostBridge, hostErrorText, HostError, invoke } from './core'
import type { Position, Size } from './dpi'
import { PhysicalPosition, PhysicalSize } from './dpi'
import type { EventCallback, HostEvent, UnlistenFn } from './event'
import { emit, emitTo, listen, once } from './event'
import { Operation } from './operations'
import {
  expectBoolean,
  expectNumber,
  expectNumbers,
  expectString,
  expectStringArray,
} from './reply'

export { WINDOW_CREATED_EVENT, WINDOW_ERROR_EVENT } from './constants'

export class HostWindow {
  constructor(readonly label: string) {}

  /** A handle to the window with this label, or null when no such window is open. */
  static async getByLabel(label: string): Promise<HostWindow | null> {
    const labels = await HostWindow.allLabels()
    return labels.includes(label) ? new HostWindow(label) : null
  }

  static async getAll(): Promise<HostWindow[]> {
    return (await HostWindow.allLabels()).map((label) => new HostWindow(label))
  }

  private static async allLabels(): Promise<string[]> {
    const command = Operation.window.getAllWindows
    return expectStringArray(command, await invoke(command, {}))
  }

  private async call(command: string, value?: unknown): Promise<unknown> {
    const args = value === undefined ? { label: this.label } : { label: this.label, value }
    return invoke(command, args)
  }

  private async flag(command: string): Promise<boolean> {
    return expectBoolean(command, await this.call(command))
  }

  close(): Promise<void> {
    return this.call(Operation.window.close).then(() => undefined)
  }
  minimize(): Promise<void> {
    return this.call(Operation.window.minimize).then(() => undefined)
  }
  maximize(): Promise<void> {
    return this.call(Operation.window.maximize).then(() => undefined)
  }
  toggleMaximize(): Promise<void> {
    return this.call(Operation.window.toggleMaximize).then(() => undefined)
  }
  show(): Promise<void> {
    return this.call(Operation.window.show).then(() => undefined)
  }
  hide(): Promise<void> {
    return this.call(Operation.window.hide).then(() => undefined)
  }
  startDragging(): Promise<void> {
    return this.call(Operation.window.startDragging).then(() => undefined)
  }
  setFullscreen(fullscreen: boolean): Promise<void> {
    return this.call(Operation.window.setFullscreen, fullscreen).then(() => undefined)
  }
  setAlwaysOnTop(alwaysOnTop: boolean): Promise<void> {
    return this.call(Operation.window.setAlwaysOnTop, alwaysOnTop).then(() => undefined)
  }
  setTitle(title: string): Promise<void> {
    return this.call(Operation.window.setTitle, title).then(() => undefined)
  }
  setSize(size: Size): Promise<void> {
    return this.call(Operation.window.setSize, size.toJSON()).then(() => undefined)
  }
  setPosition(position: Position): Promise<void> {
    return this.call(Operation.window.setPosition, position.toJSON()).then(() => undefined)
  }

  isFullscreen(): Promise<boolean> {
    return this.flag(Operation.window.isFullscreen)
  }
  isMaximized(): Promise<boolean> {
    return this.flag(Operation.window.isMaximized)
  }
  isMinimized(): Promise<boolean> {
    return this.flag(Operation.window.isMinimized)
  }
  isVisible(): Promise<boolean> {
    return this.flag(Operation.window.isVisible)
  }
  isFocused(): Promise<boolean> {
    return this.flag(Operation.window.isFocused)
  }
  isAlwaysOnTop(): Promise<boolean> {
    return this.flag(Operation.window.isAlwaysOnTop)
  }

  /** Size of the content area, in physical pixels. */
  async innerSize(): Promise<PhysicalSize> {
    const command = Operation.window.innerSize
    const { width, height } = expectNumbers(command, await this.call(command), ['width', 'height'])
    return new PhysicalSize(width, height)
  }
  /** Size including the frame, in physical pixels. */
  async outerSize(): Promise<PhysicalSize> {
    const command = Operation.window.outerSize
    const { width, height } = expectNumbers(command, await this.call(command), ['width', 'height'])
    return new PhysicalSize(width, height)
  }
  async innerPosition(): Promise<PhysicalPosition> {
    const command = Operation.window.innerPosition
    const { x, y } = expectNumbers(command, await this.call(command), ['x', 'y'])
    return new PhysicalPosition(x, y)
  }
  async outerPosition(): Promise<PhysicalPosition> {
    const command = Operation.window.outerPosition
    const { x, y } = expectNumbers(command, await this.call(command), ['x', 'y'])
    return new PhysicalPosition(x, y)
  }
  async scaleFactor(): Promise<number> {
    const command = Operation.window.scaleFactor
    return expectNumber(command, await this.call(command))
  }
  async title(): Promise<string> {
    const command = Operation.window.title
    return expectString(command, await this.call(command))
  }

  /** Listens to events emitted to all windows and to this window's label. */
  listen<T = unknown>(event: string, handler: EventCallback<T>): Promise<UnlistenFn> {
    return listen(event, handler, { target: this.label })
  }
  once<T = unknown>(event: string, handler: EventCallback<T>): Promise<UnlistenFn> {
    return once(event, handler, { target: this.label })
  }
  /** Emits to every window, like the module-level `emit`. */
  emit(event: string, payload?: unknown): Promise<void> {
    return emit(event, payload)
  }
  emitTo(target: string, event: string, payload?: unknown): Promise<void> {
    return emitTo(target, event, payload)
  }
}

/** The window whose label the host wrote into this page. */
export function getCurrentWindow(): HostWindow {
  return new HostWindow(hostBridge().metadata.label)
}

/** Options of a new window; widths, heights and positions in logical pixels. */
export interface WebviewWindowOptions {
  /** A route of the application's own files, e.g. "/dialog". */
  url: string
  title?: string
  width?: number
  height?: number
  center?: boolean
  decorations?: boolean
  resizable?: boolean
  alwaysOnTop?: boolean
  visible?: boolean
  dragDropEnabled?: boolean
  fullscreen?: boolean
  maximized?: boolean
  focus?: boolean
  transparent?: boolean
}

function creationErrorText(payload: unknown): string {
  return typeof payload === 'string' ? payload : JSON.stringify(payload)
}

type CreationOutcome = { created: true } | { created: false; error: string }

function isCreationEvent(event: string): boolean {
  return event === WINDOW_CREATED_EVENT || event === WINDOW_ERROR_EVENT
}

/**
 * Creates the window `label` with `options`; the handle then reports the result as the event
 * WINDOW_CREATED_EVENT or WINDOW_ERROR_EVENT (payload: the error text), heard through
 * `listen`/`once` on this handle, or as the promise of `created()`.
 *
 * The handle listens for both events, bound to the new label, before it asks the host to create
 * the window, so the answer cannot be missed. Handlers this handle's `listen`/`once` attaches to
 * those two events are kept in the page and also receive the outcome when they are attached after
 * it arrived; a refused creation call (no host event follows) is reported the same way.
 */
export class HostWebviewWindow extends HostWindow {
  private readonly outcome: Promise<CreationOutcome>
  private readonly creationHandlers = new Set<{
    handler: EventCallback<unknown>
    onlyOnce: boolean
  }>()
  private settled: { outcome: CreationOutcome; message: HostEvent<unknown> } | undefined

  constructor(label: string, options: WebviewWindowOptions) {
    super(label)
    this.outcome = this.create(options)
  }

  /** Resolves once the host reports the window created; rejects with the host's error text. */
  async created(): Promise<void> {
    const outcome = await this.outcome
    if (!outcome.created) throw new HostError(Operation.webview.createWebviewWindow, outcome.error)
  }

  override listen<T = unknown>(event: string, handler: EventCallback<T>): Promise<UnlistenFn> {
    if (!isCreationEvent(event)) return super.listen(event, handler)
    return Promise.resolve(this.attach(event, handler as EventCallback<unknown>, false))
  }

  override once<T = unknown>(event: string, handler: EventCallback<T>): Promise<UnlistenFn> {
    if (!isCreationEvent(event)) return super.once(event, handler)
    return Promise.resolve(this.attach(event, handler as EventCallback<unknown>, true))
  }

  private attach(event: string, handler: EventCallback<unknown>, onlyOnce: boolean): UnlistenFn {
    const filtered: EventCallback<unknown> = (message) => {
      if (message.event === event) handler(message)
    }
    const entry = { handler: filtered, onlyOnce }
    if (this.settled !== undefined) {
      filtered(this.settled.message)
      if (onlyOnce) return () => Promise.resolve()
    }
    this.creationHandlers.add(entry)
    return () => {
      this.creationHandlers.delete(entry)
      return Promise.resolve()
    }
  }

  private async create(options: WebviewWindowOptions): Promise<CreationOutcome> {
    let finish: (message: HostEvent<unknown>) => void = () => undefined
    const answered = new Promise<HostEvent<unknown>>((resolve) => {
      finish = resolve
    })
    const listeners: UnlistenFn[] = []
    try {
      for (const event of [WINDOW_CREATED_EVENT, WINDOW_ERROR_EVENT]) {
        listeners.push(await listen(event, finish, { target: this.label }))
      }
      await invoke(Operation.webview.createWebviewWindow, {
        options: { ...options, label: this.label },
      })
    } catch (error) {
      // No host event follows a refused call; the handle reports the refusal itself (handler id 0:
      // no host handler delivered it).
      finish({ event: WINDOW_ERROR_EVENT, id: 0, payload: hostErrorText(error) })
    }
    const message = await answered
    for (const unlisten of listeners) {
      unlisten().catch((error: unknown) => {
        console.error(`[host] could not stop listening for the creation of "${this.label}":`, error)
      })
    }
    return this.settle(message)
  }

  private settle(message: HostEvent<unknown>): CreationOutcome {
    const outcome: CreationOutcome =
      message.event === WINDOW_CREATED_EVENT
        ? { created: true }
        : { created: false, error: creationErrorText(message.payload) }
    this.settled = { outcome, message }
    for (const entry of [...this.creationHandlers]) {
      if (entry.onlyOnce) this.creationHandlers.delete(entry)
      try {
        entry.handler(message)
      } catch (error) {
        // As the bridge does for host events: one failing handler must not stop the others.
        console.error(error)
      }
    }
    return outcome
  }
}

// A stand-in for the desktop host inside a plain browser page or a jsdom test: the same
// `window.__KESTROVA__` interface, answering like the host (capability set, file system, windows,
// events, companion programs), with every call recorded and any answer scriptable.

import appConfig from '../../../../host/config/app.json'
import type { HostBridge, HostEventMessage, HostMetadata } from '../core'
import type { BaseDirectory } from '../constants'
import { admission } from './acl'
import type { Args } from './args'
import type { CommandHandler, ShimContext, SidecarScript } from './commands'
import { DEFAULT_HANDLERS } from './commands'
import type { ShimListener } from './eventHub'
import { EventHub } from './eventHub'
import { MemoryFileSystem, ShimFailure } from './memoryFs'
import { notAllowedText, notFoundCommandText, unsimulatedText } from './texts'
import type { ScreenSize, ShimWindowInit } from './windowRegistry'
import { WindowRegistry } from './windowRegistry'

/** One call a page made, as the host received it. */
export interface ShimCall {
  readonly command: string
  /** The named arguments after JSON encoding, as the host sees them. */
  readonly args: Args
  /** The raw body (file contents), when one was sent. */
  readonly payload: Uint8Array | undefined
  /** The label of the calling window. */
  readonly label: string
  /** Date.now() when the call arrived. */
  readonly time: number
  /** Filled in when the call is answered. */
  outcome?:
    | { readonly ok: true; readonly value: unknown }
    | { readonly ok: false; readonly error: string }
}

/** An event the page emitted; `target` null for an emission to all windows. */
export interface ShimEmission {
  readonly event: string
  readonly target: string | null
  readonly payload: unknown
  readonly time: number
}

export interface ShimRequest {
  readonly args: Args
  readonly payload: Uint8Array | undefined
  readonly label: string
  readonly shim: HostShim
}

/**
 * A scripted answer for one command, used after the capability check (a window that may not call
 * the command is still refused). Fields combine: `delayMs` waits first, then `refuse`, `error`,
 * `result` or `answer` decide the answer; with none of them the default answer follows the delay.
 */
export interface ShimResponse {
  /** Wait this long before answering. */
  readonly delayMs?: number
  /** Answer with the capability refusal "Command <id> not allowed by ACL". */
  readonly refuse?: boolean
  /** Answer with this error text. */
  readonly error?: string
  /** Answer with this value. */
  readonly result?: unknown
  /** Compute the answer; a thrown string or Error becomes the error text. */
  readonly answer?: (request: ShimRequest) => unknown
  /** Apply to this many calls, then drop the script (default: every call). */
  readonly times?: number
}

export interface HostShimOptions {
  /** The label of this page's window; default: the query parameter `hostLabel`, else "login". */
  label?: string
  /** Installation settings handed to the page in the metadata. */
  settings?: Record<string, unknown>
  /** Folders the base-folder names stand for (Windows-shaped by default). */
  directories?: Partial<Record<BaseDirectory, string>>
  /** Device pixels per logical pixel (default 1). */
  scaleFactor?: number
  /** Screen size in logical pixels (default 1920 × 1080). */
  screen?: ScreenSize
  /** State of this page's window over its defaults. */
  currentWindow?: Partial<ShimWindowInit>
  /** Other windows that are open from the start. */
  windows?: ShimWindowInit[]
  /** Companion programs by name: their output, or {error} for a failed run. */
  sidecars?: Record<string, SidecarScript>
  /** Files present from the start: path → contents (folders are made as needed). */
  files?: Record<string, string | Uint8Array>
  /** Answers the save dialog; default: the user cancels (null). */
  saveDialog?: (options: Args) => string | null
  /**
   * Scripted answers from the start, by command (as `respond` would add them). A browser test uses
   * it to answer the file operations from a real folder before any page code runs.
   */
  responses?: Record<string, ShimResponse>
}

const DEFAULT_DIRECTORIES: Readonly<Record<BaseDirectory, string>> = {
  Resource: 'C:\\Program Files\\Kestrova',
  AppLocalData: 'C:\\Users\\student\\AppData\\Local\\com.morvath.app',
  AppData: 'C:\\Users\\student\\AppData\\Roaming\\com.morvath.app',
  AppConfig: 'C:\\Users\\student\\AppData\\Roaming\\com.morvath.app',
  AppCache: 'C:\\Users\\student\\AppData\\Local\\com.morvath.app\\cache',
  AppLog: 'C:\\Users\\student\\AppData\\Local\\com.morvath.app\\logs',
  Desktop: 'C:\\Users\\student\\Desktop',
  Document: 'C:\\Users\\student\\Documents',
  Download: 'C:\\Users\\student\\Downloads',
  Home: 'C:\\Users\\student',
  Temp: 'C:\\Users\\student\\AppData\\Local\\Temp',
}

function failureText(failure: unknown): string {
  if (failure instanceof ShimFailure) return failure.text
  if (typeof failure === 'string') return failure
  if (failure instanceof Error) return failure.message
  return String(failure)
}

/** Replies travel as JSON or raw bytes; a copy keeps the shim's state out of the page's reach. */
function asReply(value: unknown): unknown {
  if (value instanceof Uint8Array) return value.slice()
  return value === undefined ? null : JSON.parse(JSON.stringify(value))
}

/**
 * The raw body, as the bridge sends it for a Uint8Array or an ArrayBuffer. Checked by type tag, not
 * `instanceof`: under jsdom, TextEncoder hands out typed arrays of another realm.
 */
function asBody(payload: unknown): Uint8Array | undefined {
  const tag = Object.prototype.toString.call(payload)
  if (tag === '[object Uint8Array]') {
    const view = payload as Uint8Array
    return new Uint8Array(view.buffer, view.byteOffset, view.byteLength).slice()
  }
  if (tag === '[object ArrayBuffer]') return new Uint8Array((payload as ArrayBuffer).slice(0))
  return undefined
}

function labelFromQuery(): string | undefined {
  if (typeof window === 'undefined') return undefined
  return new URLSearchParams(window.location.search).get('hostLabel') ?? undefined
}

/** The main window as the host declares it: its state when this page is the main window. */
function mainWindowInit(): ShimWindowInit {
  const main = appConfig.mainWindow
  return {
    label: main.label,
    url: main.url,
    title: appConfig.productName,
    width: main.width,
    height: main.height,
    fullscreen: main.fullscreen,
    alwaysOnTop: main.alwaysOnTop,
    decorations: main.decorations,
    resizable: main.resizable,
    visible: main.visible,
    focused: main.focus,
    dragDropEnabled: main.dragDropEnabled,
    transparent: main.transparent,
  }
}

export class HostShim {
  readonly label: string
  readonly metadata: HostMetadata
  readonly fs: MemoryFileSystem
  readonly windows: WindowRegistry
  /** The object installed as `window.__KESTROVA__`. */
  readonly bridge: HostBridge

  private readonly hub = new EventHub()
  private readonly handlers = new Map<number, (message: HostEventMessage) => void>()
  private nextHandler = 1
  private readonly callLog: ShimCall[] = []
  private readonly emissions: ShimEmission[] = []
  private readonly scripts = new Map<string, { response: ShimResponse; left: number }[]>()
  private readonly pending = new Set<Promise<unknown>>()
  private readonly sidecars: Record<string, SidecarScript>
  private readonly saveDialog: (options: Args) => string | null

  constructor(options: HostShimOptions = {}) {
    this.label = options.label ?? labelFromQuery() ?? appConfig.mainWindow.label
    this.metadata = Object.freeze({
      label: this.label,
      version: appConfig.version,
      settings: Object.freeze({ ...options.settings }),
    })
    this.fs = new MemoryFileSystem({ ...DEFAULT_DIRECTORIES, ...options.directories })
    for (const name of Object.keys(DEFAULT_DIRECTORIES) as BaseDirectory[]) {
      this.fs.seedDirectory(this.fs.directory(name))
    }
    for (const [path, contents] of Object.entries(options.files ?? {})) {
      this.fs.seedFile(path, contents)
    }
    this.windows = new WindowRegistry(
      options.scaleFactor ?? 1,
      options.screen ?? { width: 1920, height: 1080 },
    )
    const own = this.label === appConfig.mainWindow.label ? mainWindowInit() : { label: this.label }
    this.windows.open({ ...own, ...options.currentWindow, label: this.label })
    for (const other of options.windows ?? []) this.windows.open(other)
    this.sidecars = { ...options.sidecars }
    this.saveDialog = options.saveDialog ?? (() => null)
    for (const [command, response] of Object.entries(options.responses ?? {})) {
      this.respond(command, response)
    }

    this.bridge = Object.freeze({
      metadata: this.metadata,
      invoke: (command: string, args?: object, payload?: Uint8Array | ArrayBuffer) =>
        this.invoke(command, args, payload),
      registerHandler: (handler: (message: HostEventMessage) => void) => {
        const id = this.nextHandler++
        this.handlers.set(id, handler)
        return id
      },
      unregisterHandler: (id: number) => {
        this.handlers.delete(id)
      },
      receive: (message: { event: string; payload: unknown; handlers: number[] }) => {
        this.receive(message)
      },
    })
  }

  /** Every call so far, oldest first. */
  get calls(): readonly ShimCall[] {
    return [...this.callLog]
  }

  callsOf(command: string): ShimCall[] {
    return this.callLog.filter((call) => call.command === command)
  }

  lastCall(command: string): ShimCall | undefined {
    return this.callsOf(command).at(-1)
  }

  clearCalls(): void {
    this.callLog.length = 0
    this.emissions.length = 0
  }

  /** Every event the page emitted, oldest first. */
  get emitted(): readonly ShimEmission[] {
    return [...this.emissions]
  }

  /** The page's registered host listeners. */
  get listeners(): readonly ShimListener[] {
    return this.hub.all()
  }

  /** Scripts the answer to `command`; scripts of one command are used in the order given. */
  respond(command: string, response: ShimResponse): void {
    const queue = this.scripts.get(command) ?? []
    queue.push({ response, left: response.times ?? Number.POSITIVE_INFINITY })
    this.scripts.set(command, queue)
  }

  /** Drops the scripts of `command`, or of every command. */
  clearResponses(command?: string): void {
    if (command === undefined) this.scripts.clear()
    else this.scripts.delete(command)
  }

  /** Sets (or replaces) a companion program's scripted run. */
  setSidecar(appName: string, script: SidecarScript): void {
    this.sidecars[appName] = script
  }

  /**
   * Delivers an event into this page as if another window (or the host) emitted it: to all
   * windows when `target` is null or absent, else to the given label.
   */
  deliver(event: string, payload: unknown = null, options: { target?: string | null } = {}): void {
    const target = options.target ?? null
    const handlers = this.hub.handlersFor(event, target)
    if (handlers.length > 0) this.bridge.receive({ event, payload: asReply(payload), handlers })
  }

  /** Resolves once every call made so far (and any it led to) has been answered. */
  async idle(): Promise<void> {
    while (this.pending.size > 0) await Promise.allSettled([...this.pending])
    // Events sent after a reply are queued as microtasks; let them run.
    await new Promise<void>((resolve) => setTimeout(resolve, 0))
  }

  private receive(message: { event: string; payload: unknown; handlers: number[] }): void {
    for (const id of message.handlers) {
      const handler = this.handlers.get(id)
      if (handler === undefined) continue
      try {
        handler({ event: message.event, id, payload: message.payload })
      } catch (error) {
        console.error(error)
      }
    }
  }

  private async invoke(
    command: string,
    args: object | undefined,
    payload: Uint8Array | ArrayBuffer | undefined,
  ): Promise<unknown> {
    const call: ShimCall = {
      command: String(command),
      args: JSON.parse(JSON.stringify(args === undefined ? {} : args)) as Args,
      payload: asBody(payload),
      label: this.label,
      time: Date.now(),
    }
    this.callLog.push(call)
    const afterReply: (() => void)[] = []
    const answering = this.answer(call, afterReply)
    this.pending.add(answering)
    try {
      const value = asReply(await answering)
      call.outcome = { ok: true, value }
      return value
    } catch (failure) {
      const error = failureText(failure)
      call.outcome = { ok: false, error }
      throw error
    } finally {
      this.pending.delete(answering)
      for (const send of afterReply) queueMicrotask(send)
    }
  }

  private takeScript(command: string): ShimResponse | undefined {
    const queue = this.scripts.get(command)
    const next = queue?.[0]
    if (queue === undefined || next === undefined) return undefined
    next.left -= 1
    if (next.left <= 0) queue.shift()
    return next.response
  }

  private async answer(call: ShimCall, afterReply: (() => void)[]): Promise<unknown> {
    const { command } = call
    const admitted = admission(this.label, command)
    if (admitted === 'not-found') throw new ShimFailure(notFoundCommandText(command))
    if (admitted === 'not-allowed') throw new ShimFailure(notAllowedText(command))

    const script = this.takeScript(command)
    if (script?.delayMs !== undefined) {
      await new Promise((resolve) => setTimeout(resolve, script.delayMs))
    }
    if (script?.refuse === true) throw new ShimFailure(notAllowedText(command))
    if (script?.error !== undefined) throw new ShimFailure(script.error)
    if (script !== undefined && 'result' in script) return script.result
    if (script?.answer !== undefined) {
      const { args, payload } = call
      return await script.answer({ args, payload, label: this.label, shim: this })
    }

    const handler: CommandHandler | undefined = DEFAULT_HANDLERS.get(command)
    if (handler === undefined) throw new ShimFailure(unsimulatedText(command))
    return handler(this.context(afterReply), call.args, call.payload)
  }

  private context(afterReply: (() => void)[]): ShimContext {
    return {
      label: this.label,
      fs: this.fs,
      windows: this.windows,
      hub: this.hub,
      sidecars: this.sidecars,
      saveDialog: this.saveDialog,
      deliver: (event, payload, target) => this.deliver(event, payload, { target }),
      deliverAfterReply: (event, payload, target) => {
        afterReply.push(() => this.deliver(event, payload, { target }))
      },
      noteEmission: (event, target, payload) => {
        this.emissions.push({ event, target, payload: asReply(payload), time: Date.now() })
      },
    }
  }
}

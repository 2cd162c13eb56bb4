// What the shim answers by default, command by command, the way the host answers.

import { Operation, RUN_SIDECAR } from '../operations'
import { WINDOW_CREATED_EVENT, WINDOW_ERROR_EVENT } from '../constants'
import { openerAdmitsAddress } from './acl'
import type { Args } from './args'
import {
  baseDirectory,
  flag,
  integer,
  optionalBaseDirectory,
  optionalFlag,
  optionalRecord,
  optionalText,
  record,
  text,
  texts,
} from './args'
import type { EventHub } from './eventHub'
import { isValidEventName } from './eventHub'
import type { MemoryFileSystem } from './memoryFs'
import { ShimFailure } from './memoryFs'
import {
  executableNotFoundText,
  forbiddenAddressText,
  FsReason,
  fsFailureText,
  invalidArgText,
  invalidEventNameText,
} from './texts'
import type { ParsedPath } from './windowsPath'
import { formatPath, isAbsolute, parsePath, under } from './windowsPath'
import type { ShimWindowInit, ShimWindowState, WindowRegistry } from './windowRegistry'

/** A companion program's scripted run: its output, or the failure text (its standard error). */
export type SidecarScript = string | { error: string }

export interface ShimContext {
  readonly label: string
  readonly fs: MemoryFileSystem
  readonly windows: WindowRegistry
  readonly hub: EventHub
  readonly sidecars: Readonly<Record<string, SidecarScript>>
  readonly saveDialog: (options: Args) => string | null
  /** Hands an emission to the page's listeners that hear it. */
  deliver(event: string, payload: unknown, target: string | null): void
  /**
   * The same, once the current call has been answered, as a task of its own: like the host's
   * creation events, which reach the page separately from the reply, in no fixed order with it.
   */
  deliverAfterReply(event: string, payload: unknown, target: string | null): void
  /** Notes an emission made by the page. */
  noteEmission(event: string, target: string | null, payload: unknown): void
}

export type CommandHandler = (
  context: ShimContext,
  args: Args,
  payload: Uint8Array | undefined,
) => unknown


function fsRequest(command: string, args: Args) {
  const options = optionalRecord(command, args, 'options')
  return {
    path: text(command, args, 'path'),
    baseDir: optionalBaseDirectory(command, options, 'baseDir'),
    recursive: optionalFlag(command, options, 'recursive'),
    append: optionalFlag(command, options, 'append'),
    create: optionalFlag(command, options, 'create'),
  }
}

function requirePayload(command: string, payload: Uint8Array | undefined): Uint8Array {
  if (payload === undefined) {
    throw new ShimFailure(invalidArgText(command, 'contents', 'the bytes as the request body'))
  }
  return payload
}

function windowLabel(command: string, args: Args): string {
  return text(command, args, 'label')
}

function windowChange(
  change: (args: Args, command: string) => Partial<Omit<ShimWindowState, 'label'>>,
): (command: string) => CommandHandler {
  return (command) => (context, args) => {
    context.windows.update(windowLabel(command, args), change(args, command))
    return null
  }
}

function windowRead<K extends keyof ShimWindowState>(key: K): (command: string) => CommandHandler {
  return (command) => (context, args) => {
    return context.windows.read(windowLabel(command, args))[key]
  }
}

function joinPaths(paths: readonly string[]): string {
  let joined: ParsedPath | undefined
  for (const path of paths) {
    const parsed = parsePath(path, true)
    joined =
      joined === undefined || isAbsolute(parsed)
        ? parsed
        : { ...joined, names: [...joined.names, ...parsed.names] }
  }
  return joined === undefined ? '' : formatPath(joined)
}

const WINDOW_OPTION_TYPES: Readonly<Record<string, 'string' | 'number' | 'boolean'>> = {
  url: 'string',
  title: 'string',
  width: 'number',
  height: 'number',
  x: 'number',
  y: 'number',
  center: 'boolean',
  decorations: 'boolean',
  resizable: 'boolean',
  alwaysOnTop: 'boolean',
  visible: 'boolean',
  dragDropEnabled: 'boolean',
  fullscreen: 'boolean',
  maximized: 'boolean',
  focus: 'boolean',
  transparent: 'boolean',
}

function windowInit(command: string, options: Args): ShimWindowInit & { center?: boolean } {
  const init: Record<string, unknown> = { label: text(command, options, 'label') }
  for (const [name, type] of Object.entries(WINDOW_OPTION_TYPES)) {
    const value = options[name]
    if (value === undefined || value === null) continue
    if (typeof value !== type) throw new ShimFailure(invalidArgText(command, name, `a ${type}`))
    init[name === 'focus' ? 'focused' : name] = value
  }
  return init as ShimWindowInit & { center?: boolean }
}

const W = Operation.window

const windowHandlers: Record<string, (command: string) => CommandHandler> = {
  [W.close]: (command) => (context, args) => {
    context.windows.close(windowLabel(command, args))
    return null
  },
  [W.minimize]: windowChange(() => ({ minimized: true })),
  [W.maximize]: windowChange(() => ({ maximized: true, minimized: false })),
  [W.toggleMaximize]: (command) => (context, args) => {
    const label = windowLabel(command, args)
    context.windows.update(label, { maximized: !context.windows.read(label).maximized })
    return null
  },
  [W.show]: windowChange(() => ({ visible: true })),
  [W.hide]: windowChange(() => ({ visible: false })),
  [W.startDragging]: windowChange(() => ({})),
  [W.setAlwaysOnTop]: windowChange((args, command) => ({
    alwaysOnTop: flag(command, args, 'value'),
  })),
  [W.setFullscreen]: windowChange((args, command) => ({
    fullscreen: flag(command, args, 'value'),
  })),
  [W.setTitle]: windowChange((args, command) => ({ title: text(command, args, 'value') })),
  [W.setSize]: (command) => (context, args) => {
    context.windows.setSize(windowLabel(command, args), args.value)
    return null
  },
  [W.setPosition]: (command) => (context, args) => {
    context.windows.setPosition(windowLabel(command, args), args.value)
    return null
  },
  [W.isFullscreen]: windowRead('fullscreen'),
  [W.isMaximized]: windowRead('maximized'),
  [W.isMinimized]: windowRead('minimized'),
  [W.isVisible]: windowRead('visible'),
  [W.isFocused]: windowRead('focused'),
  [W.isAlwaysOnTop]: windowRead('alwaysOnTop'),
  [W.title]: windowRead('title'),
  // The shim's windows have no frame of their own, so the outer size is the inner one.
  [W.innerSize]: (command) => (context, args) =>
    context.windows.innerSize(windowLabel(command, args)),
  [W.outerSize]: (command) => (context, args) =>
    context.windows.innerSize(windowLabel(command, args)),
  [W.innerPosition]: (command) => (context, args) =>
    context.windows.position(windowLabel(command, args)),
  [W.outerPosition]: (command) => (context, args) =>
    context.windows.position(windowLabel(command, args)),
  [W.scaleFactor]: (command) => (context, args) => {
    context.windows.read(windowLabel(command, args))
    return context.windows.scaleFactor
  },
  [W.getAllWindows]: () => (context) => context.windows.labels(),
}

const F = Operation.fs

const otherHandlers: Record<string, (command: string) => CommandHandler> = {
  [F.mkdir]: (command) => (context, args) => {
    const { path, baseDir, recursive } = fsRequest(command, args)
    context.fs.mkdir(path, { baseDir, recursive })
    return null
  },
  [F.readDir]: (command) => (context, args) => {
    const { path, baseDir } = fsRequest(command, args)
    return context.fs.readDir(path, { baseDir })
  },
  [F.readFile]: (command) => (context, args) => {
    const { path, baseDir } = fsRequest(command, args)
    return context.fs.readFile(path, { baseDir })
  },
  [F.readTextFile]: (command) => (context, args) => {
    const { path, baseDir } = fsRequest(command, args)
    return context.fs.readTextFile(path, { baseDir })
  },
  [F.writeFile]: (command) => (context, args, payload) => {
    const { path, baseDir, append, create } = fsRequest(command, args)
    context.fs.writeFile(path, requirePayload(command, payload), { baseDir, append, create })
    return null
  },
  [F.writeTextFile]: (command) => (context, args, payload) => {
    const { path, baseDir, append, create } = fsRequest(command, args)
    context.fs.writeFile(path, requirePayload(command, payload), { baseDir, append, create })
    return null
  },
  [F.exists]: (command) => (context, args) => {
    const { path, baseDir } = fsRequest(command, args)
    return context.fs.exists(path, { baseDir })
  },
  [F.remove]: (command) => (context, args) => {
    const { path, baseDir, recursive } = fsRequest(command, args)
    context.fs.remove(path, { baseDir, recursive })
    return null
  },

  [Operation.path.resolveDirectory]: (command) => (context, args) =>
    context.fs.directory(baseDirectory(command, args, 'directory')),
  [Operation.path.join]: (command) => (_context, args) => joinPaths(texts(command, args, 'paths')),
  [Operation.path.normalize]: (command) => (_context, args) =>
    formatPath(parsePath(text(command, args, 'path'))),

  // The host hands the path to the system's opener and does not wait for it, so a file that
  // cannot be opened is no failure of the call.
  [Operation.opener.openPath]: (command) => (_context, args) => {
    text(command, args, 'path')
    return null
  },
  [Operation.opener.revealItemInDir]: (command) => (context, args) => {
    const path = text(command, args, 'path')
    if (!context.fs.exists(path)) {
      throw new ShimFailure(fsFailureText('reveal', path, FsReason.notFound))
    }
    return null
  },
  [Operation.opener.openUrl]: (command) => (_context, args) => {
    const url = text(command, args, 'url')
    if (!openerAdmitsAddress(url)) throw new ShimFailure(forbiddenAddressText(url))
    return null
  },

  [Operation.dialog.save]: (command) => (context, args) =>
    context.saveDialog(optionalRecord(command, args, 'options')),

  [Operation.event.listen]: (command) => (context, args) => {
    const event = text(command, args, 'event')
    if (!isValidEventName(event)) throw new ShimFailure(invalidEventNameText(event))
    const target = optionalText(command, args, 'target')
    context.hub.listen({ event, target, handler: integer(command, args, 'handler') })
    return null
  },
  [Operation.event.unlisten]: (command) => (context, args) => {
    context.hub.unlisten(text(command, args, 'event'), integer(command, args, 'handler'))
    return null
  },
  [Operation.event.emit]: (command) => (context, args) => {
    const event = text(command, args, 'event')
    if (!isValidEventName(event)) throw new ShimFailure(invalidEventNameText(event))
    const payload = args.payload ?? null
    context.noteEmission(event, null, payload)
    context.deliver(event, payload, null)
    return null
  },
  [Operation.event.emitTo]: (command) => (context, args) => {
    const event = text(command, args, 'event')
    if (!isValidEventName(event)) throw new ShimFailure(invalidEventNameText(event))
    const target = text(command, args, 'target')
    const payload = args.payload ?? null
    context.noteEmission(event, target, payload)
    context.deliver(event, payload, target)
    return null
  },

  [Operation.webview.createWebviewWindow]: (command) => (context, args) => {
    const init = windowInit(command, record(command, args, 'options'))
    try {
      context.windows.open(init)
      context.deliverAfterReply(WINDOW_CREATED_EVENT, null, init.label)
    } catch (error) {
      if (!(error instanceof ShimFailure)) throw error
      context.deliverAfterReply(WINDOW_ERROR_EVENT, error.text, init.label)
    }
    return null
  },

  [RUN_SIDECAR]: (command) => (context, args) => {
    const appName = text(command, args, 'appName')
    const script = context.sidecars[appName]
    if (typeof script === 'string') return script
    if (script !== undefined) throw new ShimFailure(script.error)
    const resource = parsePath(context.fs.directory('Resource'))
    const program = under(resource, parsePath(`${appName}/${appName}.exe`))
    throw new ShimFailure(executableNotFoundText(formatPath(program)))
  },
}

/** The default answer of every command the shim simulates, by command identifier. */
export const DEFAULT_HANDLERS: ReadonlyMap<string, CommandHandler> = new Map(
  Object.entries({ ...windowHandlers, ...otherHandlers }).map(([command, make]) => [
    command,
    make(command),
  ]),
)

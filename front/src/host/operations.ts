// Command identifiers of the host operations this front end calls. Every one is read from the
// table the host is built from (host/config/operations.json), and an identifier missing there
// stops this module from loading: a renamed or dropped operation fails at once, in every page
// and every test, instead of being refused by the host later.

import operationTable from '../../../host/config/operations.json'

export type Facility = Exclude<keyof typeof operationTable, '$comment'>

/** Every facility operation the host knows, as listed in its table. */
export const KNOWN_OPERATIONS: ReadonlySet<string> = new Set(
  Object.entries(operationTable).flatMap(([key, value]) =>
    key === '$comment' || !Array.isArray(value) ? [] : value,
  ),
)

/** "<facility>|<name>", checked against the host's table. */
export function operationId<F extends Facility, N extends string>(
  facility: F,
  name: N,
): `${F}|${N}` {
  const id = `${facility}|${name}` as const
  const listed: readonly string[] = operationTable[facility]
  if (!listed.includes(id)) {
    throw new Error(`Host operation "${id}" is not listed in host/config/operations.json`)
  }
  return id
}

/** The host's own command: runs a companion program; it lies outside the operation table. */
export const RUN_SIDECAR = 'run_sidecar'

export const Operation = {
  event: {
    listen: operationId('event', 'listen'),
    unlisten: operationId('event', 'unlisten'),
    emit: operationId('event', 'emit'),
    emitTo: operationId('event', 'emit_to'),
  },
  window: {
    getAllWindows: operationId('window', 'get_all_windows'),
    close: operationId('window', 'close'),
    minimize: operationId('window', 'minimize'),
    maximize: operationId('window', 'maximize'),
    toggleMaximize: operationId('window', 'toggle_maximize'),
    show: operationId('window', 'show'),
    hide: operationId('window', 'hide'),
    startDragging: operationId('window', 'start_dragging'),
    setSize: operationId('window', 'set_size'),
    setPosition: operationId('window', 'set_position'),
    setAlwaysOnTop: operationId('window', 'set_always_on_top'),
    setFullscreen: operationId('window', 'set_fullscreen'),
    setTitle: operationId('window', 'set_title'),
    isFullscreen: operationId('window', 'is_fullscreen'),
    isMaximized: operationId('window', 'is_maximized'),
    isMinimized: operationId('window', 'is_minimized'),
    isVisible: operationId('window', 'is_visible'),
    isFocused: operationId('window', 'is_focused'),
    isAlwaysOnTop: operationId('window', 'is_always_on_top'),
    innerSize: operationId('window', 'inner_size'),
    outerSize: operationId('window', 'outer_size'),
    innerPosition: operationId('window', 'inner_position'),
    outerPosition: operationId('window', 'outer_position'),
    scaleFactor: operationId('window', 'scale_factor'),
    title: operationId('window', 'title'),
  },
  webview: {
    createWebviewWindow: operationId('webview', 'create_webview_window'),
  },
  path: {
    resolveDirectory: operationId('path', 'resolve_directory'),
    join: operationId('path', 'join'),
    normalize: operationId('path', 'normalize'),
  },
  fs: {
    mkdir: operationId('fs', 'mkdir'),
    readDir: operationId('fs', 'read_dir'),
    readFile: operationId('fs', 'read_file'),
    readTextFile: operationId('fs', 'read_text_file'),
    writeFile: operationId('fs', 'write_file'),
    writeTextFile: operationId('fs', 'write_text_file'),
    exists: operationId('fs', 'exists'),
    remove: operationId('fs', 'remove'),
  },
  opener: {
    openPath: operationId('opener', 'open_path'),
    openUrl: operationId('opener', 'open_url'),
    revealItemInDir: operationId('opener', 'reveal_item_in_dir'),
  },
  dialog: {
    save: operationId('dialog', 'save'),
  },
} as const

// The front end's one way to the desktop host. Import from '@/host'.

export {
  HostError,
  HostUnavailableError,
  hostErrorText,
  hostMetadata,
  invoke,
  isHostAvailable,
} from './core'
export type { HostBridge, HostEventMessage, HostMetadata } from './core'
export { KNOWN_OPERATIONS, Operation, RUN_SIDECAR, operationId } from './operations'
export type { Facility } from './operations'
export { emit, emitTo, listen, once } from './event'
export type { EventCallback, HostEvent, ListenOptions, UnlistenFn } from './event'
export {
  LogicalPosition,
  LogicalSize,
  PhysicalPosition,
  PhysicalSize,
  positionFromJSON,
  sizeFromJSON,
} from './dpi'
export type { Position, Size, TaggedPosition, TaggedSize } from './dpi'
export {
  HostWebviewWindow,
  HostWindow,
  WINDOW_CREATED_EVENT,
  WINDOW_ERROR_EVENT,
  getCurrentWindow,
} from './window'
export type { WebviewWindowOptions } from './window'
export {
  BaseDirectory,
  appLocalDataDir,
  desktopDir,
  join,
  normalize,
  resolveDirectory,
  resourceDir,
} from './path'
export {
  NOT_FOUND_TEXT,
  exists,
  mkdir,
  readDir,
  readFile,
  readTextFile,
  remove,
  writeFile,
  writeTextFile,
} from './fs'
export type { DirEntry, FsOptions, MkdirOptions, RemoveOptions, WriteFileOptions } from './fs'
export { openPath, openUrl, revealItemInDir } from './opener'
export { save } from './dialog'
export type { DialogFilter, SaveDialogOptions } from './dialog'
export { runSidecar } from './sidecar'
export { hostSetting, hostSettings } from './settings'
export type { HostSettings } from './settings'

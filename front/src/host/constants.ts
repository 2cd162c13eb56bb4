// Names and texts shared by the bridge and the browser shim. This module imports nothing, so the
// shim can use it without loading the bridge (see testBuildShim.ts).

/** Emitted by the host to a new window's label once the window exists (payload null). */
export const WINDOW_CREATED_EVENT = 'kestrova://created'
/** Emitted by the host to a new window's label when it could not be created (payload: the text). */
export const WINDOW_ERROR_EVENT = 'kestrova://error'

/** The part of the host's text that marks a missing file or folder. */
export const NOT_FOUND_TEXT = 'No such file or directory'

/** The folders the host can resolve; also the `baseDir` of file-system calls. */
export const BaseDirectory = {
  Resource: 'Resource',
  AppLocalData: 'AppLocalData',
  AppData: 'AppData',
  AppConfig: 'AppConfig',
  AppCache: 'AppCache',
  AppLog: 'AppLog',
  Desktop: 'Desktop',
  Document: 'Document',
  Download: 'Download',
  Home: 'Home',
  Temp: 'Temp',
} as const

export type BaseDirectory = (typeof BaseDirectory)[keyof typeof BaseDirectory]

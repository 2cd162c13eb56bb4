// Debug mode ("调考模式") swaps in the trial-exam server and school, keeping the regular settings
// aside so that leaving it brings them back.

import { readKey, removeKey, writeKey } from './loginStorage'
import { fullServerAddress, HTTP_SCHEME, schemeOr } from './serverAddress'
import type { Scheme } from './serverAddress'

export const DEBUG_SCHOOL_NAME = 'Tollemar'
export const DEBUG_SCHEME: Scheme = HTTP_SCHEME
const DEBUG_FLAG = 'true'

/** Address, school and scheme as the page keeps them. */
export interface ServerSettings {
  serverIP: string
  examServerName: string
  httpMode: Scheme
}

export const NO_SETTINGS: Readonly<ServerSettings> = {
  serverIP: '',
  examServerName: '',
  httpMode: HTTP_SCHEME,
}

export function isDebugModeStored(): boolean {
  return readKey('isDebugMode') === DEBUG_FLAG
}

/** The regular settings kept when debug mode was entered; null when none were kept. */
export function readKeptSettings(): ServerSettings | null {
  const serverIP = readKey('normalServerIP')
  if (!serverIP) return null
  return {
    serverIP,
    examServerName: readKey('normalExamServerName') ?? '',
    httpMode: schemeOr(readKey('normalHttpMode')),
  }
}

function storeSettings(settings: ServerSettings, fullAddress: string): void {
  writeKey('serverIP', settings.serverIP)
  writeKey('examServerName', settings.examServerName)
  writeKey('httpMode', settings.httpMode)
  writeKey('fullServerIP', fullAddress)
}

/**
 * Keeps `current` as the regular settings and stores the debug server (`debugAddress` carries
 * its own port) and school. Returns the settings now in force.
 */
export function enterDebugMode(current: ServerSettings, debugAddress: string): ServerSettings {
  writeKey('normalServerIP', current.serverIP)
  writeKey('normalExamServerName', current.examServerName)
  writeKey('normalHttpMode', current.httpMode)
  const debug: ServerSettings = {
    serverIP: debugAddress,
    examServerName: DEBUG_SCHOOL_NAME,
    httpMode: DEBUG_SCHEME,
  }
  storeSettings(debug, `${debug.httpMode}${debug.serverIP}`)
  writeKey('isDebugMode', DEBUG_FLAG)
  return debug
}

/** Stores the kept regular settings again (empty ones when none were kept). */
export function leaveDebugMode(kept: ServerSettings | null): ServerSettings {
  const regular = kept ?? NO_SETTINGS
  const { fullAddress } = fullServerAddress(regular.serverIP, regular.httpMode, { clean: false })
  storeSettings(regular, fullAddress)
  removeKey('isDebugMode')
  return { ...regular }
}

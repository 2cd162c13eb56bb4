// Local-storage keys the sign-in page owns. The HTTP client reads `fullServerIP` when the front
// end loads; the other windows read the school and the resumed attempt's keys.

import { SERVER_ADDRESS_KEY } from '@/config/axios/config'
import { SIGN_IN_NAME_KEY } from '@/config/axios/config'
import { TEMPORARY_ID_FOR_PC_EXAM_KEY } from '@/utils/temporaryId'

export const LOGIN_KEYS = {
  serverIP: 'serverIP',
  fullServerIP: SERVER_ADDRESS_KEY,
  httpMode: 'httpMode',
  examServerName: 'examServerName',
  isDebugMode: 'isDebugMode',
  normalServerIP: 'normalServerIP',
  normalExamServerName: 'normalExamServerName',
  normalHttpMode: 'normalHttpMode',
  signInName: SIGN_IN_NAME_KEY,
  temporaryIdForPcExam: TEMPORARY_ID_FOR_PC_EXAM_KEY,
  wsToken: 'wsToken',
} as const

export type LoginKey = keyof typeof LOGIN_KEYS

export function readKey(key: LoginKey): string | null {
  return localStorage.getItem(LOGIN_KEYS[key])
}

export function writeKey(key: LoginKey, value: string): void {
  localStorage.setItem(LOGIN_KEYS[key], value)
}

export function removeKey(key: LoginKey): void {
  localStorage.removeItem(LOGIN_KEYS[key])
}

/** Whether the key holds a non-empty text (an empty text counts as not set). */
export function hasKey(key: LoginKey): boolean {
  return !!readKey(key)
}

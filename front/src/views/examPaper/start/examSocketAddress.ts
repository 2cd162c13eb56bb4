// Where the exam WebSocket lives: the bare server address the login page stored, on the exam
// server's own port when the address names none. Encrypted ("wss://") when the exam server is
// reached over https, so the token never travels in clear to a TLS server; "ws://" for http.

import { EXAM_SERVER_PORT, HTTPS_SCHEME } from '@/views/Login/serverAddress'

/** Local-storage key of the bare server address typed on the login page. */
export const SERVER_IP_KEY = 'serverIP'
export const EXAM_SOCKET_PATH = '/infra/ws'

export type SocketScheme = 'ws://' | 'wss://'

/** The host part: "localhost" when unset, unchanged when it names a port, else with ":48080". */
export function examSocketHost(serverIP: string | null): string {
  const host = serverIP === null || serverIP === '' ? 'localhost' : serverIP
  return host.includes(':') ? host : `${host}:${EXAM_SERVER_PORT}`
}

/** "wss://" when the full server address (`fullServerIP`) is an https one, else "ws://". */
export function examSocketScheme(serverAddress: string | null): SocketScheme {
  return serverAddress?.trim().toLowerCase().startsWith(HTTPS_SCHEME) ? 'wss://' : 'ws://'
}

export interface StoredServer {
  /** The bare address (`serverIP`). */
  serverIP: string | null
  /** The full address with its scheme (`fullServerIP`). */
  serverAddress: string | null
}

export function examSocketUrl(server: StoredServer, token: string): string {
  const scheme = examSocketScheme(server.serverAddress)
  return `${scheme}${examSocketHost(server.serverIP)}${EXAM_SOCKET_PATH}?token=${encodeURIComponent(token)}`
}

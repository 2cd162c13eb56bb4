// Where the exam WebSocket lives: the bare server address the login page stored, on the exam
// server's own port when the address names none. Always "ws://", whatever the REST scheme is.

/** Local-storage key of the bare server address typed on the login page. */
export const SERVER_IP_KEY = 'serverIP'
export const EXAM_SERVER_PORT = 48080
export const EXAM_SOCKET_PATH = '/infra/ws'

/** The host part: "localhost" when unset, unchanged when it names a port, else with ":48080". */
export function examSocketHost(serverIP: string | null): string {
  const host = serverIP === null || serverIP === '' ? 'localhost' : serverIP
  return host.includes(':') ? host : `${host}:${EXAM_SERVER_PORT}`
}

export function examSocketUrl(serverIP: string | null, token: string): string {
  return `ws://${examSocketHost(serverIP)}${EXAM_SOCKET_PATH}?token=${encodeURIComponent(token)}`
}

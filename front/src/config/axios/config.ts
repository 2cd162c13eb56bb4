/** Local-storage key of the exam server's address, written by the login page. */
export const SERVER_ADDRESS_KEY = 'fullServerIP'

/** Local-storage key of the user name typed at the last sign-in, sent by the forced logout. */
export const SIGN_IN_NAME_KEY = 'refreshLogoutName'

/** Path of the exam server's REST interface below its address. */
export const API_PREFIX = '/admin-api'

/**
 * The REST base: the server address stored by the login page, read once when the front end loads
 * (a changed address takes effect with the next load of the page).
 */
function readBaseUrl(): string {
  return (window.localStorage.getItem(SERVER_ADDRESS_KEY) ?? '') + API_PREFIX
}

export const config = {
  base_url: readBaseUrl(),
  /** The one success code of the server envelope (0 and a missing code count as this). */
  result_code: 200,
  /** No practical time-out: long uploads and judging calls must not be cut off. */
  request_timeout: 999999999,
  /** Default Content-Type of a call. */
  default_headers: 'application/json',
} as const

// The exam server's address as typed on the sign-in page, and the full address (scheme, host and
// port) the HTTP client uses as its base.

export const HTTP_SCHEME = 'http://'
export const HTTPS_SCHEME = 'https://'
export type Scheme = typeof HTTP_SCHEME | typeof HTTPS_SCHEME

/** In the order the scheme choice lists them. */
export const SCHEMES: readonly Scheme[] = [HTTPS_SCHEME, HTTP_SCHEME]
export const DEFAULT_SCHEME: Scheme = HTTP_SCHEME

/** A dotted IPv4 address names the exam server's machine; the server listens on this port. */
export const EXAM_SERVER_PORT = 48080
const DOTS_IN_IPV4_ADDRESS = 3

export function isScheme(value: unknown): value is Scheme {
  return value === HTTP_SCHEME || value === HTTPS_SCHEME
}

/** A stored scheme, or the default when none (or an unknown one) is stored. */
export function schemeOr(value: string | null | undefined): Scheme {
  return isScheme(value) ? value : DEFAULT_SCHEME
}

function dotCount(address: string): number {
  return address.split('.').length - 1
}

export function isDottedAddress(address: string): boolean {
  return dotCount(address) >= DOTS_IN_IPV4_ADDRESS
}

/**
 * A dotted address pasted with its scheme ("http://10.1.2.3:8080/") becomes the bare host: the
 * scheme and everything from the first ":" after it are dropped. Other input stays as typed.
 */
export function cleanAddress(address: string): string {
  const scheme = SCHEMES.find((prefix) => address.startsWith(prefix))
  if (!isDottedAddress(address) || scheme === undefined) return address
  const rest = address.slice(scheme.length)
  const colon = rest.indexOf(':')
  return colon === -1 ? rest : rest.slice(0, colon)
}

export interface ServerAddress {
  /** The address to keep in the field and under `serverIP`. */
  address: string
  /** Scheme + address, plus the exam server's port for a dotted address. */
  fullAddress: string
}

/**
 * The full address of `address` with `scheme`. A dotted address (three or more dots) is cleaned
 * (unless `clean` is false) and gets the exam server's port; any other address carries its own
 * port where one is needed. No address gives no full address.
 */
export function fullServerAddress(
  address: string,
  scheme: Scheme,
  { clean = true }: { clean?: boolean } = {},
): ServerAddress {
  if (address === '') return { address, fullAddress: '' }
  if (!isDottedAddress(address)) return { address, fullAddress: `${scheme}${address}` }
  const bare = clean ? cleanAddress(address) : address
  return { address: bare, fullAddress: `${scheme}${bare}:${EXAM_SERVER_PORT}` }
}

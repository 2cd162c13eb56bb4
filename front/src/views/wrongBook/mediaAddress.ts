// Picture and video addresses of an analysis come from the server; only web addresses are put
// into the page, so a "javascript:" address can never run from a link or a source.

const WEB_SCHEMES = ['http:', 'https:']

/** The address when it is an http(s) address (relative ones resolved against the page). */
export function webAddress(address: unknown, base: string = window.location.href): string | null {
  if (typeof address !== 'string' || address.trim() === '') return null
  try {
    const url = new URL(address, base)
    return WEB_SCHEMES.includes(url.protocol) ? url.href : null
  } catch {
    return null
  }
}

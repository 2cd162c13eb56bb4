// A social provider sends the browser back with code and state in the query; the platform type
// travels inside the encoded redirect address, so it is read from the decoded address.

/** A query parameter of the decoded address, or the empty text. */
export function parameterOfDecodedAddress(name: string, href: string = window.location.href): string {
  let decoded = href
  try {
    decoded = decodeURIComponent(href)
  } catch {
    // A malformed escape: read the address as it is.
  }
  const escaped = name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')
  const match = new RegExp(`[?&]${escaped}=([^&#]*)`).exec(decoded)
  return match?.[1] ?? ''
}

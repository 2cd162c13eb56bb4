// Where the cashier goes when it is done. Only a path of this console is followed: an outside
// address (or one the browser would read as outside, "//host" or "/\host") would take the
// console's window off its own origin.

export type PayResult = 'success' | 'cancel' | 'close'

/** Whether `address` is a path of this console: one leading "/" that a browser cannot read as a host. */
export function isInAppPath(address: string | undefined): address is string {
  if (!address || !address.startsWith('/')) return false
  const second = address.charAt(1)
  return second !== '/' && second !== '\\'
}

/** `address` with "payResult=<result>" appended: after "&" when it already has a query, else after "?". */
export function withPayResult(address: string, result: PayResult): string {
  return `${address}${address.includes('?') ? '&' : '?'}payResult=${result}`
}

/** The in-app path to route to with the result, or undefined: close the cashier's tab only. */
export function returnPath(returnUrl: string | undefined, result: PayResult): string | undefined {
  return isInAppPath(returnUrl) ? withPayResult(returnUrl, result) : undefined
}

/** The `returnUrl` query value decoded; a malformed one counts as absent. */
export function decodedReturnUrl(value: unknown): string | undefined {
  if (typeof value !== 'string' || value === '') return undefined
  try {
    return decodeURIComponent(value)
  } catch {
    console.warn('[收银台] returnUrl 无法解码，已忽略')
    return undefined
  }
}

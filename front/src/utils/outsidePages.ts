// Pages outside the application (payment providers, merchant platforms, sign-in providers, the
// client applications of the authorisation page). The desktop host keeps its windows on the
// application and refuses to take them elsewhere, so there these pages open in the system's
// browser through the opener; a plain browser opens them as the pages always have.

import { isHostAvailable } from '@/host'
import { openUrl } from '@/host/opener'
import { isWebAddress } from '@/views/infra/file/webAddress'

/** Opens an http or https address beside the console's window; anything else is refused. */
export async function openOutside(address: string): Promise<void> {
  if (!isWebAddress(address)) throw new Error(`不是 http 或 https 网址（${address}）`)
  if (isHostAvailable()) {
    await openUrl(address)
    return
  }
  // With noopener the browser returns null even when it opened the page; nothing to check here.
  window.open(address, '_blank', 'noopener')
}

/**
 * Leaves for `address` in the same window. In the desktop host an outside web address opens in the
 * system's browser instead and the window stays where it is; an address of the application itself
 * is followed in the window. Anything else (a script address from a reply, a local file) is refused.
 */
export async function goOutside(address: string): Promise<void> {
  const target = new URL(address, window.location.href)
  const own = new URL(window.location.href)
  // Scheme and host, not `origin`: a URL of the host's own scheme has the opaque origin "null".
  const inApp = target.protocol === own.protocol && target.host === own.host
  if (!inApp && !isWebAddress(target.href)) throw new Error(`不是 http 或 https 网址（${address}）`)
  if (!isHostAvailable() || inApp) {
    window.location.href = address
    return
  }
  await openOutside(target.href)
}

// Provider and merchant-platform pages open outside the console: in the host through the system's
// opener, in a plain browser in a new window. The console's own window never leaves the console.

import { isHostAvailable } from '@/host'
import { openUrl } from '@/host/opener'
import { isWebAddress } from '@/views/infra/file/webAddress'

/** Opens an http or https address outside the console's window; anything else is refused. */
export async function openOutside(address: string): Promise<void> {
  if (!isWebAddress(address)) throw new Error(`不是 http 或 https 网址（${address}）`)
  if (isHostAvailable()) {
    await openUrl(address)
    return
  }
  const opened = window.open(address, '_blank', 'noopener')
  // With noopener the browser returns null even when it opened the page; nothing to check here.
  void opened
}

// The outside page-view statistics script. It runs downloaded code with the page's rights, so it
// loads only where the installation names a site, and not in windows that can reach the host bridge
// unless the installation allows that explicitly; there it must come over https, so nobody on the
// way can swap in code that then calls the host.

import { hostSetting, isHostAvailable } from '@/host'

declare global {
  interface Window {
    _hmt?: unknown[]
  }
}

export type AnalyticsDecision =
  | { load: true; address: string }
  | { load: false; reason: string }

function isHttpsAddress(address: string): boolean {
  try {
    return new URL(address).protocol === 'https:'
  } catch {
    return false
  }
}

export function analyticsDecision(): AnalyticsDecision {
  if (!isHostAvailable()) return { load: false, reason: 'no installation settings outside the host' }
  const siteId = hostSetting('analyticsSiteId')?.trim()
  const scriptAddress = hostSetting('analyticsScriptAddress')?.trim()
  if (!siteId || !scriptAddress) return { load: false, reason: 'no analytics site is configured' }
  if (hostSetting('analyticsInBridgeWindows') !== true) {
    return { load: false, reason: 'this window can reach the host bridge' }
  }
  if (!isHttpsAddress(scriptAddress)) {
    return { load: false, reason: `the script address is not an https address: ${scriptAddress}` }
  }
  const joiner = scriptAddress.includes('?') ? '&' : '?'
  return { load: true, address: `${scriptAddress}${joiner}${encodeURIComponent(siteId)}` }
}

/** Inserts the statistics script before the page's first script, once per window. */
export function loadAnalytics(doc: Document = document): AnalyticsDecision {
  const decision = analyticsDecision()
  if (!decision.load) return decision
  if (doc.querySelector(`script[data-analytics]`)) return decision
  window._hmt = window._hmt ?? []
  const script = doc.createElement('script')
  script.src = decision.address
  script.async = true
  script.dataset.analytics = 'page-views'
  const first = doc.getElementsByTagName('script')[0]
  if (first?.parentNode) first.parentNode.insertBefore(script, first)
  else doc.head.appendChild(script)
  return decision
}

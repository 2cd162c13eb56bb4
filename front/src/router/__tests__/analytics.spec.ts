import { afterEach, beforeEach, describe, expect, it } from 'vitest'

import { installHostShim, uninstallHostShim } from '@/host/shim'

import { analyticsDecision, loadAnalytics } from '../analytics'

const site = { analyticsSiteId: 'abc123', analyticsScriptAddress: 'https://stats.example.org/hm.js' }

function scripts(): string[] {
  return [...document.querySelectorAll('script')].map((script) => script.getAttribute('src') ?? '(inline)')
}

beforeEach(() => {
  document.head.innerHTML = '<script src="/assets/index.js"></script>'
  delete window._hmt
})

afterEach(() => {
  uninstallHostShim()
})

describe('analytics script', () => {
  it.each([
    ['no settings', {}],
    ['a site without a script address', { analyticsSiteId: 'abc123' }],
    ['a blank site', { ...site, analyticsSiteId: '  ', analyticsInBridgeWindows: true }],
    ['a site, but windows with the host bridge not allowed', site],
    ['a site, bridge windows explicitly refused', { ...site, analyticsInBridgeWindows: false }],
  ])('is not loaded with %s', (_, settings) => {
    installHostShim({ label: 'login', settings })
    expect(loadAnalytics().load).toBe(false)
    expect(scripts()).toEqual(['/assets/index.js'])
    expect(window._hmt).toBeUndefined()
  })

  it.each([
    ['plain http', 'http://stats.example.org/hm.js'],
    ['a scheme-relative address', '//stats.example.org/hm.js'],
    ['a relative path', '/hm.js'],
    ['a data address', 'data:text/javascript,alert(1)'],
  ])('is not loaded in a window with host rights from %s', (_, analyticsScriptAddress) => {
    installHostShim({ label: 'login', settings: { ...site, analyticsScriptAddress, analyticsInBridgeWindows: true } })
    expect(loadAnalytics()).toEqual({
      load: false,
      reason: `the script address is not an https address: ${analyticsScriptAddress}`,
    })
    expect(scripts()).toEqual(['/assets/index.js'])
    expect(window._hmt).toBeUndefined()
  })

  it('is not loaded outside the host, where there are no settings', () => {
    expect(analyticsDecision()).toEqual({ load: false, reason: 'no installation settings outside the host' })
  })

  it('is loaded once, before the first script, when a site is set and bridge windows are allowed', () => {
    installHostShim({ label: 'login', settings: { ...site, analyticsInBridgeWindows: true } })
    expect(loadAnalytics()).toEqual({ load: true, address: 'https://stats.example.org/hm.js?abc123' })
    loadAnalytics()
    expect(scripts()).toEqual(['https://stats.example.org/hm.js?abc123', '/assets/index.js'])
    expect(window._hmt).toEqual([])
  })

  it('throws on a setting of the wrong type rather than guessing', () => {
    installHostShim({ label: 'login', settings: { ...site, analyticsInBridgeWindows: 'yes' } })
    expect(() => loadAnalytics()).toThrow('analyticsInBridgeWindows')
  })
})

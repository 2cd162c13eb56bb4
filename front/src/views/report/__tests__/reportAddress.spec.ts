import { describe, expect, it } from 'vitest'

import { reportDesignerAddress, screenDesignerAddress } from '../reportAddress'

describe('report designer address', () => {
  it.each([
    ['the exam server by default', undefined, 'http://127.0.0.1:48080/admin-api', 'http://127.0.0.1:48080/jmreport/list?token=acc-1'],
    ['the configured server', 'https://reports.example.org/', 'http://127.0.0.1:48080/admin-api', 'https://reports.example.org/jmreport/list?token=acc-1'],
    ['an empty setting falls back to the exam server', '', 'http://10.0.0.5:48080/admin-api', 'http://10.0.0.5:48080/jmreport/list?token=acc-1'],
  ])('%s', (_name, setting, baseUrl, expected) => {
    expect(reportDesignerAddress('acc-1', setting, baseUrl)).toBe(expected)
  })

  it('carries the token encoded, so it cannot add parameters of its own', () => {
    expect(reportDesignerAddress('a&b=c', '', 'http://h/admin-api')).toBe('http://h/jmreport/list?token=a%26b%3Dc')
  })

  it('shows the screen designer only where the build names it', () => {
    expect(screenDesignerAddress(undefined)).toBe('')
    expect(screenDesignerAddress(' https://screens.example.org/#/project ')).toBe('https://screens.example.org/#/project')
  })
})

import { describe, expect, it } from 'vitest'

import { SECRET_MASK, maskSecrets, restoreSecrets } from '../secrets'

describe('channel secrets', () => {
  const stored = { appId: 'wx1', mchId: '1600', apiVersion: 'v3', apiV3Key: 'k3', privateKeyContent: 'PEM', mchKey: '' }

  it('shows stored secrets masked and keeps their values aside', () => {
    const { shown, kept } = maskSecrets(stored)
    expect(shown).toEqual({ ...stored, apiV3Key: SECRET_MASK, privateKeyContent: SECRET_MASK })
    expect(Object.values(shown)).not.toContain('k3')
    expect([...kept]).toEqual([['apiV3Key', 'k3'], ['privateKeyContent', 'PEM']])
  })

  it('sends the stored value where the mask stayed, and what was typed elsewhere', () => {
    const { shown, kept } = maskSecrets(stored)
    expect(restoreSecrets({ ...shown, privateKeyContent: 'NEW PEM' }, kept)).toEqual({ ...stored, privateKeyContent: 'NEW PEM' })
  })

  it('leaves a new configuration as typed', () => {
    expect(restoreSecrets({ mchKey: SECRET_MASK }, new Map())).toEqual({ mchKey: SECRET_MASK })
  })
})

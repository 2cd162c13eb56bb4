// Stored channel secrets never reach the screen: a reopened form shows a mask in their place and
// the stored value goes back to the server unless a new one was typed or uploaded.

/** What a secret field shows while its stored value is kept. */
export const SECRET_MASK = '******'

/** The secret fields of every channel's config. */
export const CHANNEL_SECRET_FIELDS = ['privateKey', 'encryptKey', 'mchKey', 'apiV3Key', 'privateKeyContent', 'keyContent'] as const

type Config = Record<string, unknown>

/** The config to show, with stored secrets masked, and the stored values kept aside. */
export function maskSecrets(config: Config): { shown: Config; kept: Map<string, string> } {
  const shown = { ...config }
  const kept = new Map<string, string>()
  for (const field of CHANNEL_SECRET_FIELDS) {
    const value = config[field]
    if (typeof value === 'string' && value !== '') {
      kept.set(field, value)
      shown[field] = SECRET_MASK
    }
  }
  return { shown, kept }
}

/** The config to send: masks still in place give back the stored values. */
export function restoreSecrets(config: Config, kept: ReadonlyMap<string, string>): Config {
  const sent = { ...config }
  for (const [field, value] of kept) {
    if (sent[field] === SECRET_MASK) sent[field] = value
  }
  return sent
}

// Secrets (platform keys, client secrets, tokens) are listed masked: enough of both ends stays
// visible to tell keys apart, never the whole value.

const MASK = '****'

/** "sk-xh01abcd…7f6e" → "sk-x****7f6e"; short values are masked whole. */
export function maskSecret(secret: string | null | undefined): string {
  if (!secret) return ''
  if (secret.length <= 8) return '*'.repeat(secret.length)
  return `${secret.slice(0, 4)}${MASK}${secret.slice(-4)}`
}

// Addresses that come with messages, materials and followers are outside data: only http(s)
// addresses become links, anything else (javascript:, data:, …) is shown as text.

/** The address when it is an absolute http or https address, otherwise undefined. */
export function safeHref(address: unknown): string | undefined {
  if (typeof address !== 'string') return undefined
  const trimmed = address.trim()
  if (!/^https?:\/\//i.test(trimmed)) return undefined
  try {
    const parsed = new URL(trimmed)
    return parsed.protocol === 'http:' || parsed.protocol === 'https:' ? trimmed : undefined
  } catch {
    return undefined
  }
}

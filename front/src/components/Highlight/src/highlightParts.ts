/** A piece of the text: plain, or one occurrence of a key. */
export interface TextPart {
  text: string
  key?: string
}

function escapeForPattern(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')
}

/** The text cut at every occurrence of a key; longer keys win where keys overlap. */
export function splitByKeys(text: string, keys: readonly string[]): TextPart[] {
  const usable = [...new Set(keys.filter((key) => key.length > 0))].sort((a, b) => b.length - a.length)
  if (!text || usable.length === 0) return text ? [{ text }] : []
  const pattern = new RegExp(usable.map(escapeForPattern).join('|'), 'g')
  const parts: TextPart[] = []
  let last = 0
  for (const match of text.matchAll(pattern)) {
    const at = match.index ?? 0
    if (at > last) parts.push({ text: text.slice(last, at) })
    parts.push({ text: match[0], key: match[0] })
    last = at + match[0].length
  }
  if (last < text.length) parts.push({ text: text.slice(last) })
  return parts
}

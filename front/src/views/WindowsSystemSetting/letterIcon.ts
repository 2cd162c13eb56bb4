// Letter icons stand in for pictures the settings window has no artwork for.

const EMPTY_LABEL_MARK = '·'

function escapeXml(text: string): string {
  return text
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
}

/** The first character of the trimmed label (a whole code point), or "·" for an empty label. */
export function letterOf(label: string): string {
  const first = Array.from(label.trim())[0]
  return first ?? EMPTY_LABEL_MARK
}

/** A 48 × 48 SVG picture of the label's first character, as a data URL. */
export function createLetterIcon(label: string): string {
  const svg =
    '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">' +
    '<rect x="0" y="0" width="48" height="48" rx="8" ry="8" fill="transparent"/>' +
    '<text x="24" y="30" text-anchor="middle" font-size="22" ' +
    'font-family="Segoe UI, Arial, sans-serif" fill="#666">' +
    escapeXml(letterOf(label)) +
    '</text></svg>'
  return `data:image/svg+xml,${encodeURIComponent(svg)}`
}

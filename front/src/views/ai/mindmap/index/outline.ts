// What the mind map draws from a model's Markdown outline. Models wrap outlines in code fences
// and decorate headings; the map shows plain labels, and dropping ">" also keeps HTML tags out of
// them.

const FENCE = '```'
const DECORATION = /[*_~`>]/g
const NUMBERED = /\d+\.\s/g

/** The outline without fence lines, emphasis, quotes and numbered-list markers. */
export function cleanOutline(markdown: string): string {
  return markdown
    .split('\n')
    .filter((line) => !line.includes(FENCE))
    .map((line) => line.replace(DECORATION, '').replace(NUMBERED, ''))
    .join('\n')
}

/** The SVG drawing as a data address for the picture download. */
export function svgDataAddress(svg: string): string {
  const document = `<?xml version="1.0" standalone="no"?>\r\n${svg}`
  return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(document)}`
}

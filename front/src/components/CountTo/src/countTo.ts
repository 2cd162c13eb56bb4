// Number formatting and easing of the counter, kept apart from the component so they can be
// checked without animation frames.

export interface CountFormat {
  decimals: number
  decimal: string
  separator: string
  prefix: string
  suffix: string
}

/** Exponential ease-out: from b, by c, over d milliseconds, at t. */
export function easeOutExpo(t: number, b: number, c: number, d: number): number {
  return (c * (-Math.pow(2, (-10 * t) / d) + 1) * 1024) / 1023 + b
}

/** The number with the given decimals and a separator every three digits of its whole part. */
export function formatCount(value: number, format: CountFormat): string {
  const decimals = Math.max(0, Math.trunc(format.decimals))
  const fixed = value.toFixed(decimals)
  const [whole = '', fraction] = fixed.split('.')
  const sign = whole.startsWith('-') ? '-' : ''
  const digits = sign ? whole.slice(1) : whole
  const grouped = format.separator ? digits.replace(/\B(?=(\d{3})+(?!\d))/g, format.separator) : digits
  const fractionPart = fraction === undefined ? '' : format.decimal + fraction
  return format.prefix + sign + grouped + fractionPart + format.suffix
}

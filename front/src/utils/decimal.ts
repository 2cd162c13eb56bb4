// Exact decimal arithmetic for money and quantities. Binary floats cannot hold 0.1 or 10.7, so
// sums and products of typed amounts drift (3 × 10.70 = 32.099999999999994); these helpers work
// on the decimal digits as written and round halves away from zero, the way a till does.

export type Numeric = number | string | null | undefined

/** Null, undefined and the empty text count as "no value"; 0 is a value. */
export function isAbsent(value: unknown): value is null | undefined | '' {
  return value === undefined || value === null || value === ''
}

/** Digits and decimal places of a finite number as written (exponent notation expanded). */
function decimalOf(value: number): { digits: bigint; places: number } {
  const [mantissa, exponentText] = value.toString().toLowerCase().split('e')
  const exponent = Number(exponentText ?? 0)
  const negative = mantissa!.startsWith('-')
  const [whole, fraction = ''] = mantissa!.replace('-', '').split('.')
  let digits = BigInt(`${whole}${fraction}`)
  let places = fraction.length - exponent
  if (places < 0) {
    digits *= 10n ** BigInt(-places)
    places = 0
  }
  return { digits: negative ? -digits : digits, places }
}

/** `digits` / 10^`from` expressed in units of 10^-`to`, halves away from zero. */
function rescale(digits: bigint, from: number, to: number): bigint {
  if (from <= to) return digits * 10n ** BigInt(to - from)
  const divisor = 10n ** BigInt(from - to)
  const magnitude = digits < 0n ? -digits : digits
  const rounded = (magnitude * 2n + divisor) / (divisor * 2n)
  return digits < 0n ? -rounded : rounded
}

/** The number in `value`, or undefined when absent or not a number. */
export function numberOf(value: Numeric): number | undefined {
  if (isAbsent(value)) return undefined
  const parsed = typeof value === 'number' ? value : Number(value)
  return Number.isFinite(parsed) ? parsed : undefined
}

/** `value` in whole units of 10^-places (fen for 2, thousandths for 3), or undefined when absent. */
export function toUnits(value: Numeric, places: number): number | undefined {
  const amount = numberOf(value)
  if (amount === undefined) return undefined
  const { digits, places: own } = decimalOf(amount)
  return Number(rescale(digits, own, places))
}

/** Whole units of 10^-places back to a number. */
export function fromUnits(units: number, places: number): number {
  return Number((units / 10 ** places).toFixed(places))
}

/** `value` rounded to `places` decimals, halves away from zero; undefined when absent. */
export function roundTo(value: Numeric, places: number): number | undefined {
  const units = toUnits(value, places)
  return units === undefined ? undefined : fromUnits(units, places)
}

/** The exact product of `left` and `right`, rounded to `places`; undefined unless both are present. */
export function multiplyTo(left: Numeric, right: Numeric, places: number): number | undefined {
  const a = numberOf(left)
  const b = numberOf(right)
  if (a === undefined || b === undefined) return undefined
  const x = decimalOf(a)
  const y = decimalOf(b)
  return fromUnits(Number(rescale(x.digits * y.digits, x.places + y.places, places)), places)
}

/** `percent` % of `amount`, exact, rounded to `places`; undefined unless both are present. */
export function percentOf(amount: Numeric, percent: Numeric, places: number): number | undefined {
  const a = numberOf(amount)
  const b = numberOf(percent)
  if (a === undefined || b === undefined) return undefined
  const x = decimalOf(a)
  const y = decimalOf(b)
  return fromUnits(Number(rescale(x.digits * y.digits, x.places + y.places + 2, places)), places)
}

/** The sum of the present values rounded to `places` (each counted exactly at that precision). */
export function sumTo(values: Numeric[], places: number): number {
  let units = 0
  for (const value of values) units += toUnits(value, places) ?? 0
  return fromUnits(units, places)
}

/** `value` as text with `places` decimals, halves away from zero; the empty text when absent. */
export function fixedText(value: Numeric, places: number): string {
  const units = toUnits(value, places)
  if (units === undefined) return ''
  const negative = units < 0
  const text = String(Math.abs(units)).padStart(places + 1, '0')
  const whole = places > 0 ? `${text.slice(0, -places)}.${text.slice(-places)}` : text
  return negative ? `-${whole}` : whole
}

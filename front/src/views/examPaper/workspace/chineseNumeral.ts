const DIGITS = ['零', '一', '二', '三', '四', '五', '六', '七', '八', '九'] as const
const UNITS = ['', '十', '百', '千'] as const

/** The Chinese numeral of a positive whole number below 10000 (section numbers). */
export function toChineseNumeral(n: number): string {
  if (!Number.isInteger(n) || n < 1 || n > 9999) {
    throw new RangeError(`Section number out of range: ${n}`)
  }
  const digits = String(n)
  let text = ''
  for (let i = 0; i < digits.length; i++) {
    const digit = Number(digits[i])
    const position = digits.length - 1 - i
    const isLast = i === digits.length - 1
    if (digit !== 0) {
      text += DIGITS[digit]! + UNITS[position]!
    } else if (!text.endsWith('零') && !isLast) {
      text += '零'
    }
  }
  text = text.replace(/零+$/, '')
  return text.startsWith('一十') ? text.slice(1) : text
}

// Shared number, money and size formatters of the console and a few small record and text helpers.
// Mall, payment and member amounts travel in fen and are shown in yuan; CRM and ERP keep yuan.

import { fixedText, numberOf, toUnits } from './decimal'
import type { Numeric } from './decimal'
import { lineTotal } from './money'

/** Fen → yuan text with two decimals; "0.00" when absent. */
export function fenToYuan(fen: Numeric): string {
  return ((numberOf(fen) ?? 0) / 100).toFixed(2)
}

/** Same as `fenToYuan` (the name used by the mall's price columns). */
export const formatToFraction = fenToYuan

/** Fen → yuan text with two decimals; "0.00" when absent. */
export const floatToFixed2 = fenToYuan

/** Typed yuan → fen: the amount × 100, rounded to a whole number; 0 when absent. */
export function yuanToFen(yuan: Numeric): number {
  // Rounded on the decimal digits as typed: 12.345 × 100 is 1234.4999… in binary floats.
  return toUnits(yuan, 2) ?? 0
}

/** Change of `value` against `reference` in percent, as a whole-number text; 0 without a reference. */
export function calculateRelativeRate(value: Numeric, reference: Numeric): string | number {
  const base = numberOf(reference)
  if (base === undefined || base === 0) return 0
  return ((((numberOf(value) ?? 0) - base) * 100) / base).toFixed(0)
}

function fixedOrEmpty(value: Numeric, decimals: number): string {
  return fixedText(value, decimals)
}

/** ERP price as typed or listed: two decimals, the empty text when absent or not a number. */
export function erpPriceInputFormatter(value: Numeric): string {
  return fixedOrEmpty(value, 2)
}

export function erpPriceTableColumnFormatter(_row: unknown, _column: unknown, value: Numeric): string {
  return fixedOrEmpty(value, 2)
}

/** ERP quantity: three decimals, the empty text when absent or not a number. */
export function erpCountInputFormatter(value: Numeric): string {
  return fixedOrEmpty(value, 3)
}

export function erpCountTableColumnFormatter(_row: unknown, _column: unknown, value: Numeric): string {
  return fixedOrEmpty(value, 3)
}

/** Price × count, exact, rounded to two decimals (halves away from zero), or undefined unless both are present. */
export function erpPriceMultiply(price: Numeric, count: Numeric): number | undefined {
  return lineTotal(price, count)
}

/** `part` as a percentage of `whole`, two decimals; 0 when `whole` is 0. */
export function erpCalculatePercentage(part: number, whole: number): string | number {
  if (whole === 0) return 0
  return ((part / whole) * 100).toFixed(2)
}

const SIZE_UNITS = ['Bytes', 'KB', 'MB', 'GB', 'TB', 'PB', 'EB', 'ZB', 'YB'] as const

/**
 * A byte count as "1.50 KB": the largest unit not above the size, two decimals. No size gives the
 * empty text and 0 gives "0.00 Bytes" (a logarithm of 0 would give no unit at all).
 */
export function fileSizeFormatter(_row: unknown, _column: unknown, bytes: Numeric): string {
  const size = numberOf(bytes)
  if (size === undefined || size < 0) return ''
  if (size === 0) return `${(0).toFixed(2)} ${SIZE_UNITS[0]}`
  const power = Math.min(Math.floor(Math.log(size) / Math.log(1024)), SIZE_UNITS.length - 1)
  const unitIndex = Math.max(power, 0)
  return `${(size / 1024 ** unitIndex).toFixed(2)} ${SIZE_UNITS[unitIndex]}`
}

/** The sum of the numeric values of `values`; anything that is not a number is skipped. */
export function getSumValue(values: unknown[]): number {
  return values.reduce<number>((sum, value) => {
    const amount = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
    return Number.isFinite(amount) ? sum + amount : sum
  }, 0)
}

/** The parsed JSON of `text`, or the text itself (with a warning) when it is not JSON. */
export function jsonParse(text: string): unknown {
  try {
    return JSON.parse(text) as unknown
  } catch {
    console.warn(`str[${text}] 不是一个 JSON 字符串`)
    return text
  }
}

const AREA_SUFFIXES = ['维吾尔自治区', '壮族自治区', '回族自治区', '自治区', '省'] as const

/** An area name without its first province or autonomous-region word. */
export function areaReplace(area: string): string {
  let name = area
  for (const suffix of AREA_SUFFIXES) name = name.replace(suffix, '')
  return name
}

const RANDOM_CHARACTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'

/** A random text of `length` letters and digits. */
export function generateRandomStr(length: number): string {
  const bytes = crypto.getRandomValues(new Uint32Array(length))
  return Array.from(bytes, (byte) => RANDOM_CHARACTERS[byte % RANDOM_CHARACTERS.length]).join('')
}

/** A version-4 UUID. */
export function generateUUID(): string {
  return crypto.randomUUID()
}

/** The value of the query parameter `key` of `address` (default: the current page), or the empty text. */
export function getUrlValue(key: string, address: string = location.href): string {
  return new URL(address, location.href).searchParams.get(key) ?? ''
}

/** Copies into `target` only the fields it already has. */
export function copyValueToTarget<T extends object>(target: T, source: object | null | undefined): T {
  if (!source) return target
  for (const key of Object.keys(target)) {
    if (key in source) (target as Record<string, unknown>)[key] = (source as Record<string, unknown>)[key]
  }
  return target
}

export interface TableSort {
  prop?: string | null
  order?: 'ascending' | 'descending' | null
}

/** A table's sort event as the server's sorting field {field, order "asc" or "desc"}. */
export function buildSortingField({ prop, order }: TableSort): { field: string; order: 'asc' | 'desc' } {
  return { field: prop ?? '', order: order === 'ascending' ? 'asc' : 'desc' }
}

const MIME_TYPES: Record<string, string[]> = {
  txt: ['text/plain'],
  pdf: ['application/pdf'],
  html: ['text/html'],
  htm: ['text/html'],
  csv: ['text/csv'],
  xls: ['application/vnd.ms-excel'],
  xlsx: ['application/vnd.openxmlformats-officedocument.spreadsheetml.sheet'],
  doc: ['application/msword'],
  docx: ['application/vnd.openxmlformats-officedocument.wordprocessingml.document'],
  ppt: ['application/vnd.ms-powerpoint'],
  pptx: ['application/vnd.openxmlformats-officedocument.presentationml.presentation'],
  xml: ['application/xml', 'text/xml'],
  md: ['text/markdown'],
  markdown: ['text/markdown'],
  epub: ['application/epub+zip'],
  eml: ['message/rfc822'],
  msg: ['application/vnd.ms-outlook'],
}

/** The `accept` list of an upload for `extensions`: the known MIME types, then ".ext" of each. */
export function generateAcceptedFileTypes(extensions: string[]): string {
  const mimeTypes = new Set<string>()
  for (const extension of extensions) {
    for (const type of MIME_TYPES[extension.toLowerCase()] ?? []) mimeTypes.add(type)
  }
  return [...mimeTypes, ...extensions.map((extension) => `.${extension}`)].join(',')
}

// The arithmetic of ERP documents: row amounts, document amounts, stock-check differences, the
// quantities still open on an order and the rows of payments and receipts. Money is counted in
// whole fen by the money module and quantities in whole thousandths, so nothing drifts; every
// result is rounded the one shared way (utils/decimal). Pure functions: the pages only call them.

import { ErpBizKind } from '@/utils/constants'
import { fixedText, fromUnits, isAbsent, percentOf, sumTo, toUnits } from '@/utils/decimal'
import type { Numeric } from '@/utils/decimal'
import { fromFen, lineTotal, MONEY_PLACES, sumMoney, toFen as fen } from '@/utils/money'

export const PRICE_PLACES = MONEY_PLACES
export const COUNT_PLACES = 3

const milli = (value: Numeric): number => toUnits(value, COUNT_PLACES) ?? 0

/** Unit price × quantity to the fen; undefined unless both are known. */
export const priceProduct = lineTotal

export interface RowAmounts {
  totalProductPrice: number | undefined
  taxPrice: number | undefined
  totalPrice: number | undefined
}

/** Amount, tax and amount with tax of an order, in/out or return row; no tax rate gives no tax. */
export function rowAmounts(row: { productPrice?: Numeric; count?: Numeric; taxPercent?: Numeric }): RowAmounts {
  const totalProductPrice = priceProduct(row.productPrice, row.count)
  if (totalProductPrice === undefined) return { totalProductPrice, taxPrice: undefined, totalPrice: undefined }
  const taxPrice = percentOf(totalProductPrice, row.taxPercent, PRICE_PLACES)
  return { totalProductPrice, taxPrice, totalPrice: fromFen(fen(totalProductPrice) + fen(taxPrice)) }
}

export interface DocumentAmounts {
  /** S: the sum of the rows' amounts with tax. */
  sum: number
  discountPrice: number
  /** 优惠后金额: S − discount. */
  afterDiscount: number
  /** Orders: S − discount; the others: S − discount + other costs. */
  totalPrice: number
}

/** The amounts of a document from its rows' `totalPrice`, the discount rate and other costs. */
export function documentAmounts(input: {
  rowTotals: Numeric[]
  discountPercent?: Numeric
  otherPrice?: Numeric
  withOtherPrice: boolean
}): DocumentAmounts {
  const sum = sumMoney(input.rowTotals)
  const discountPrice = isAbsent(input.discountPercent) ? 0 : (percentOf(sum, input.discountPercent, PRICE_PLACES) ?? 0)
  const after = fen(sum) - fen(discountPrice)
  const other = input.withOtherPrice ? fen(input.otherPrice) : 0
  return {
    sum,
    discountPrice,
    afterDiscount: fromFen(after),
    totalPrice: fromFen(after + other),
  }
}

/** Stock check: actual − book quantity, or undefined unless both are known. */
export function stockCheckDifference(actualCount: Numeric, stockCount: Numeric): number | undefined {
  if (isAbsent(actualCount) || isAbsent(stockCount)) return undefined
  return fromUnits(milli(actualCount) - milli(stockCount), COUNT_PLACES)
}

/** Sum of quantities to the thousandth. */
export function sumCounts(values: Numeric[]): number {
  return sumTo(values, COUNT_PLACES)
}

/** Sum of amounts to the fen. */
export function sumPrices(values: Numeric[]): number {
  return sumMoney(values)
}

/** The documents taken from an order and what each takes: the order row's quantity left to it. */
export type OrderTakeKind = 'purchaseIn' | 'purchaseReturn' | 'saleOut' | 'saleReturn'

export interface OrderRow {
  id?: number
  count?: Numeric
  totalCount?: Numeric
  inCount?: Numeric
  outCount?: Numeric
  returnCount?: Numeric
  [field: string]: unknown
}

/** What is left of an order row: to receive, deliver, or return. */
export function remainingCount(kind: OrderTakeKind, row: OrderRow): number {
  const total = isAbsent(row.totalCount) ? row.count : row.totalCount
  const left: Record<OrderTakeKind, number> = {
    purchaseIn: milli(total) - milli(row.inCount),
    saleOut: milli(total) - milli(row.outCount),
    purchaseReturn: milli(row.inCount) - milli(row.returnCount),
    saleReturn: milli(row.outCount) - milli(row.returnCount),
  }
  return fromUnits(left[kind], COUNT_PLACES)
}

/** The order's rows as rows of the new document: linked by `orderItemId`, no id, only what is left. */
export function rowsFromOrder<Row extends OrderRow>(kind: OrderTakeKind, rows: Row[]): Array<Row & { orderItemId?: number }> {
  return rows
    .map((row) => ({ ...row, totalCount: isAbsent(row.totalCount) ? row.count : row.totalCount, orderItemId: row.id, id: undefined, count: remainingCount(kind, row) }))
    .filter((row) => row.count > 0)
}

/** The settled documents of payments and receipts. */
export type SettleKind = 'purchaseIn' | 'purchaseReturn' | 'saleOut' | 'saleReturn'

export interface SettledDocument {
  id: number
  no: string
  totalPrice?: Numeric
  paymentPrice?: Numeric
  receiptPrice?: Numeric
  refundPrice?: Numeric
}

export interface SettlementRow {
  bizId: number
  bizType: number
  bizNo: string
  totalPrice: number
  /** Payment rows: already paid; receipt rows: `receiptedPrice`. */
  settledPrice: number
  /** Paid or received now. */
  nowPrice: number
}

/** One row of a payment or receipt for a chosen document; returns enter negated. */
export function settlementRow(kind: SettleKind, doc: SettledDocument): SettlementRow {
  const total = fen(doc.totalPrice)
  const settled: Record<SettleKind, [number, number]> = {
    purchaseIn: [ErpBizKind.PURCHASE_IN, fen(doc.paymentPrice)],
    purchaseReturn: [ErpBizKind.PURCHASE_RETURN, fen(doc.refundPrice)],
    saleOut: [ErpBizKind.SALE_OUT, fen(doc.receiptPrice)],
    saleReturn: [ErpBizKind.SALE_RETURN, fen(doc.refundPrice)],
  }
  const [bizType, done] = settled[kind]
  const sign = kind === 'purchaseReturn' || kind === 'saleReturn' ? -1 : 1
  return {
    bizId: doc.id,
    bizType,
    bizNo: doc.no,
    totalPrice: fromFen(sign * total),
    settledPrice: fromFen(sign * done),
    nowPrice: fromFen(sign * (total - done)),
  }
}

/** A payment's or receipt's total of the rows settled now and what remains after the discount. */
export function settlementTotals(nowPrices: Numeric[], discountPrice: Numeric): { totalPrice: number; netPrice: number } {
  const total = sumMoney(nowPrices)
  return { totalPrice: total, netPrice: fromFen(fen(total) - fen(discountPrice)) }
}

/** The outstanding column: "0" when settled in full, else total − settled with two decimals. */
export function outstandingText(totalPrice: Numeric, settledPrice: Numeric): string {
  const left = fen(totalPrice) - fen(settledPrice)
  return left === 0 ? '0' : fixedText(fromFen(left), PRICE_PLACES)
}

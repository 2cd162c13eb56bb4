// Rows of the document item tables and of payments and receipts.

import type { ItemKind } from './members'

export interface ItemRow {
  id?: number
  orderItemId?: number
  warehouseId?: number
  fromWarehouseId?: number
  toWarehouseId?: number
  productId?: number
  productName?: string
  productUnitName?: string
  productBarCode?: string
  productPrice?: number
  stockCount?: number
  actualCount?: number
  count?: number
  totalCount?: number
  inCount?: number
  outCount?: number
  returnCount?: number
  totalProductPrice?: number
  taxPercent?: number
  taxPrice?: number
  totalPrice?: number
  remark?: string
  [field: string]: unknown
}

/** A settled document's row of a payment or receipt. */
export interface SettleRow {
  id?: number
  bizId: number
  bizType: number
  bizNo: string
  totalPrice: number
  paidPrice?: number
  receiptedPrice?: number
  paymentPrice?: number
  receiptPrice?: number
  remark?: string
  [field: string]: unknown
}

/** A new row: count 1 (a stock check has none) and the default warehouse (a transfer's source). */
export function newItemRow(kind: ItemKind, defaultWarehouseId: number | undefined): ItemRow {
  const row: ItemRow = { count: kind === 'check' ? undefined : 1, remark: '' }
  if (kind === 'move') row.fromWarehouseId = defaultWarehouseId
  else if (kind !== 'order') row.warehouseId = defaultWarehouseId
  return row
}

// The ERP documents as one family: each member states its endpoints, rights, texts, party, item
// table and list. ErpDocumentList, ErpDocumentForm and ErpItemTable read only this table.

import type { ErpDocumentApi } from '@/api/erp/document'
import { FinancePaymentApi } from '@/api/erp/finance/payment'
import { FinanceReceiptApi } from '@/api/erp/finance/receipt'
import { PurchaseInApi } from '@/api/erp/purchase/in'
import { PurchaseOrderApi } from '@/api/erp/purchase/order'
import { PurchaseReturnApi } from '@/api/erp/purchase/return'
import { SaleOrderApi } from '@/api/erp/sale/order'
import { SaleOutApi } from '@/api/erp/sale/out'
import { SaleReturnApi } from '@/api/erp/sale/return'
import { StockCheckApi } from '@/api/erp/stock/check'
import { StockInApi } from '@/api/erp/stock/in'
import { StockMoveApi } from '@/api/erp/stock/move'
import { StockOutApi } from '@/api/erp/stock/out'

import type { OrderTakeKind, SettleKind } from '../amounts'

export type DocumentFamily = 'stock' | 'order' | 'take' | 'finance'
/** Which item table a member shows. */
export type ItemKind = 'stock' | 'move' | 'check' | 'order' | 'take' | 'settle'

export interface PartySpec {
  field: 'supplierId' | 'customerId'
  nameField: 'supplierName' | 'customerName'
  label: '供应商' | '客户'
  /** Placeholder of the list's filter. */
  filterPlaceholder: string
  /** Placeholder of the form's select. */
  formPlaceholder: string
  /** Message when the form leaves it empty; no rule when absent. */
  required?: string
}

const SUPPLIER = (filterPlaceholder = '请选择供应商', required?: string): PartySpec => ({
  field: 'supplierId', nameField: 'supplierName', label: '供应商', filterPlaceholder, formPlaceholder: '请选择供应商', required,
})
const CUSTOMER = (filterPlaceholder = '请选择供客户', required?: string): PartySpec => ({
  field: 'customerId', nameField: 'customerName', label: '客户', filterPlaceholder, formPlaceholder: '请选择客户', required,
})

/** Taking an order's rows into a purchase-in, sale-out or return. */
export interface TakeSpec {
  kind: OrderTakeKind
  orderApi: ErpDocumentApi
  /** Title of the order pick list. */
  pickTitle: string
  /** The page flag that lists only the orders with something left. */
  flag: 'inEnable' | 'outEnable' | 'returnEnable'
  /** Columns of the order's counts shown beside the rows taken: [field, label]. */
  countColumns: Array<[string, string]>
  /** The field that payments and receipts have settled, and the list's labels. */
  settled: { field: 'paymentPrice' | 'receiptPrice' | 'refundPrice'; total: string; done: string; left: string }
  /** The settlement status filter. */
  settleStatus: { field: string; label: string; options: [string, string, string] }
  /** Label of the discount amount. */
  discountLabel: string
  /** Label of the amount payable, receivable or refundable. */
  totalLabel: string
}

export interface OrderSpec {
  /** The product price an order row starts with. */
  priceField: 'purchasePrice' | 'salePrice'
  /** In/out count column and its status filter. */
  progress: { field: 'inCount' | 'outCount'; label: string; statusField: 'inStatus' | 'outStatus'; options: [string, string, string]; placeholder: string }
  discountLabel: string
  depositLabel: string
  /** Purchase orders require the unit price. */
  priceRequired: boolean
}

/** One kind of document a payment or receipt settles, with its pick list. */
export interface SettleSource {
  kind: SettleKind
  api: ErpDocumentApi
  addLabel: string
  pickTitle: string
  flag: 'paymentEnable' | 'receiptEnable' | 'refundEnable'
  noLabel: string
  timeField: string
  timeLabel: string
  settledField: 'paymentPrice' | 'receiptPrice' | 'refundPrice'
  totals: [string, string, string]
}

export interface FinanceSpec {
  /** `paymentPrice` or `receiptPrice`: the document's net amount and each row's amount now. */
  nowField: 'paymentPrice' | 'receiptPrice'
  /** Already settled field of a row. */
  doneField: 'paidPrice' | 'receiptedPrice'
  bizNoLabel: string
  columns: { total: string; done: string; now: string; nowRule: string }
  accountLabel: string
  accountPlaceholder: string
  totalLabel: string
  netLabel: string
  sources: [SettleSource, SettleSource]
}

export interface ErpDocumentMember {
  name: string
  api: ErpDocumentApi
  permission: string
  family: DocumentFamily
  items: ItemKind
  /** End of the approval confirm, e.g. "该入库单吗？". */
  confirmEnding: string
  timeField: string
  timeLabel: string
  timeRule: string
  /** Placeholder of the time picker, e.g. "选择入库时间". */
  timePlaceholder: string
  noLabel: string
  noPlaceholder: string
  party?: PartySpec
  /** Sales documents name their salesperson. */
  saleUser?: boolean
  tab: string
  /** Add button of the item table (stock documents and orders). */
  addLabel?: string
  width: number
  /** Export file name without ".xls". */
  exportName: string
  /** Warehouse filter of the list. */
  warehouseFilter?: 'warehouseId' | 'fromWarehouseId'
  /** Placeholder of the status filter. */
  statusPlaceholder: string
  order?: OrderSpec
  take?: TakeSpec
  finance?: FinanceSpec
}

const STOCK_MEMBER = { family: 'stock' as const, width: 1080, statusPlaceholder: '请选择状态' }

export const STOCK_IN: ErpDocumentMember = {
  ...STOCK_MEMBER, name: '其它入库单', api: StockInApi, permission: 'erp:stock-in', items: 'stock', confirmEnding: '该入库单吗？',
  timeField: 'inTime', timeLabel: '入库时间', timeRule: '入库时间不能为空', timePlaceholder: '选择入库时间', noLabel: '入库单号', noPlaceholder: '请输入入库单号',
  party: SUPPLIER(), tab: '入库产品清单', addLabel: '+ 添加入库产品', exportName: '其它入库单', warehouseFilter: 'warehouseId',
}

export const STOCK_OUT: ErpDocumentMember = {
  ...STOCK_MEMBER, name: '其它出库单', api: StockOutApi, permission: 'erp:stock-out', items: 'stock', confirmEnding: '该出库单吗？',
  timeField: 'outTime', timeLabel: '出库时间', timeRule: '出库时间不能为空', timePlaceholder: '选择出库时间', noLabel: '出库单号', noPlaceholder: '请输入出库单号',
  party: CUSTOMER(), tab: '出库产品清单', addLabel: '+ 添加出库产品', exportName: '其它出库单', warehouseFilter: 'warehouseId',
}

export const STOCK_MOVE: ErpDocumentMember = {
  ...STOCK_MEMBER, name: '库存调度单', api: StockMoveApi, permission: 'erp:stock-move', items: 'move', confirmEnding: '该调度单吗？',
  timeField: 'moveTime', timeLabel: '调度时间', timeRule: '调度时间不能为空', timePlaceholder: '选择调度时间', noLabel: '调度单号', noPlaceholder: '请输入调度单号',
  tab: '调度产品清单', addLabel: '+ 添加调度产品', exportName: '库存调度单', warehouseFilter: 'fromWarehouseId',
}

export const STOCK_CHECK: ErpDocumentMember = {
  ...STOCK_MEMBER, name: '库存盘点单', api: StockCheckApi, permission: 'erp:stock-check', items: 'check', confirmEnding: '该盘点单吗？',
  timeField: 'checkTime', timeLabel: '盘点时间', timeRule: '盘点时间不能为空', timePlaceholder: '选择盘点时间', noLabel: '盘点单号', noPlaceholder: '请输入盘点单号',
  tab: '盘点产品清单', addLabel: '+ 添加盘点产品', exportName: '其它盘点单', warehouseFilter: 'warehouseId',
}

const STATUS3 = (a: string, b: string, c: string): [string, string, string] => [a, b, c]

export const PURCHASE_ORDER: ErpDocumentMember = {
  name: '采购订单', api: PurchaseOrderApi, permission: 'erp:purchase-order', family: 'order', items: 'order', confirmEnding: '该订单吗？',
  timeField: 'orderTime', timeLabel: '订单时间', timeRule: '订单时间不能为空', timePlaceholder: '选择订单时间', noLabel: '订单单号', noPlaceholder: '请输入订单单号',
  party: SUPPLIER('请选择供供应商', '供应商不能为空'), tab: '订单产品清单', addLabel: '+ 添加采购产品', width: 1080, exportName: '采购订单',
  statusPlaceholder: '请选择状态',
  order: {
    priceField: 'purchasePrice', discountLabel: '付款优惠', depositLabel: '支付订金', priceRequired: true,
    progress: { field: 'inCount', label: '入库数量', statusField: 'inStatus', options: STATUS3('未入库', '部分入库', '全部入库'), placeholder: '请选择入库数量' },
  },
}

export const SALE_ORDER: ErpDocumentMember = {
  name: '销售订单', api: SaleOrderApi, permission: 'erp:sale-order', family: 'order', items: 'order', confirmEnding: '该订单吗？',
  timeField: 'orderTime', timeLabel: '订单时间', timeRule: '订单时间不能为空', timePlaceholder: '选择订单时间', noLabel: '订单单号', noPlaceholder: '请输入订单单号',
  party: CUSTOMER('请选择供客户', '客户不能为空'), saleUser: true, tab: '订单产品清单', addLabel: '+ 添加采购产品', width: 1080,
  exportName: '销售订单', statusPlaceholder: '请选择状态',
  order: {
    priceField: 'salePrice', discountLabel: '收款优惠', depositLabel: '收取订金', priceRequired: false,
    progress: { field: 'outCount', label: '出库数量', statusField: 'outStatus', options: STATUS3('未出库', '部分出库', '全部出库'), placeholder: '请选择出库数量' },
  },
}

const TAKE_MEMBER = { family: 'take' as const, items: 'take' as const, width: 1440 }
const REFUND_STATUS = { field: 'refundStatus', label: '退款状态', options: STATUS3('未退款', '部分退款', '全部退款') }

export const PURCHASE_IN: ErpDocumentMember = {
  ...TAKE_MEMBER, name: '采购入库', api: PurchaseInApi, permission: 'erp:purchase-in', confirmEnding: '该入库吗？',
  timeField: 'inTime', timeLabel: '入库时间', timeRule: '入库时间不能为空', timePlaceholder: '选择入库时间', noLabel: '入库单号', noPlaceholder: '请输入入库单号',
  party: SUPPLIER('请选择供应商', '供应商不能为空'), tab: '入库产品清单', exportName: '采购入库', statusPlaceholder: '请选择审核状态',
  take: {
    kind: 'purchaseIn', orderApi: PurchaseOrderApi, pickTitle: '选择采购订单（仅展示可入库）', flag: 'inEnable',
    countColumns: [['totalCount', '原数量'], ['inCount', '已入库']],
    settled: { field: 'paymentPrice', total: '应付金额', done: '已付金额', left: '未付金额' },
    settleStatus: { field: 'paymentStatus', label: '付款状态', options: STATUS3('未付款', '部分付款', '全部付款') },
    discountLabel: '付款优惠', totalLabel: '应付金额',
  },
}

export const PURCHASE_RETURN: ErpDocumentMember = {
  ...TAKE_MEMBER, name: '采购退货', api: PurchaseReturnApi, permission: 'erp:purchase-return', confirmEnding: '该退货吗？',
  timeField: 'returnTime', timeLabel: '退货时间', timeRule: '退货时间不能为空', timePlaceholder: '选择退货时间', noLabel: '退货单号', noPlaceholder: '请输入退货单号',
  party: SUPPLIER('请选择供应商', '供应商不能为空'), tab: '退货产品清单', exportName: '采购退货', statusPlaceholder: '请选择审核状态',
  take: {
    kind: 'purchaseReturn', orderApi: PurchaseOrderApi, pickTitle: '选择采购订单（仅展示可退货）', flag: 'returnEnable',
    countColumns: [['inCount', '已入库'], ['returnCount', '已退货']],
    settled: { field: 'refundPrice', total: '应退金额', done: '已退金额', left: '未退金额' },
    settleStatus: REFUND_STATUS, discountLabel: '退款优惠', totalLabel: '应退金额',
  },
}

export const SALE_OUT: ErpDocumentMember = {
  ...TAKE_MEMBER, name: '销售出库', api: SaleOutApi, permission: 'erp:sale-out', confirmEnding: '该出库吗？',
  timeField: 'outTime', timeLabel: '出库时间', timeRule: '出库时间不能为空', timePlaceholder: '选择出库时间', noLabel: '出库单号', noPlaceholder: '请输入出库单号',
  party: CUSTOMER('请选择客户', '客户不能为空'), saleUser: true, tab: '出库产品清单', exportName: '销售出库', statusPlaceholder: '请选择状态',
  take: {
    kind: 'saleOut', orderApi: SaleOrderApi, pickTitle: '选择销售订单（仅展示可出库）', flag: 'outEnable',
    countColumns: [['totalCount', '原数量'], ['outCount', '已出库']],
    settled: { field: 'receiptPrice', total: '应收金额', done: '已收金额', left: '未收金额' },
    settleStatus: { field: 'receiptStatus', label: '收款状态', options: STATUS3('未收款', '部分收款', '全部收款') },
    discountLabel: '收款优惠', totalLabel: '应收金额',
  },
}

export const SALE_RETURN: ErpDocumentMember = {
  ...TAKE_MEMBER, name: '销售退货', api: SaleReturnApi, permission: 'erp:sale-return', confirmEnding: '该退货吗？',
  timeField: 'returnTime', timeLabel: '退货时间', timeRule: '退货时间不能为空', timePlaceholder: '选择退货时间', noLabel: '退货单号', noPlaceholder: '请输入退货单号',
  party: CUSTOMER('请选择客户', '客户不能为空'), saleUser: true, tab: '退货产品清单', exportName: '销售退货', statusPlaceholder: '请选择审核状态',
  take: {
    kind: 'saleReturn', orderApi: SaleOrderApi, pickTitle: '选择销售订单（仅展示可退货）', flag: 'returnEnable',
    countColumns: [['outCount', '已出库'], ['returnCount', '已退货']],
    settled: { field: 'refundPrice', total: '应退金额', done: '已退金额', left: '未退金额' },
    settleStatus: REFUND_STATUS, discountLabel: '退款优惠', totalLabel: '应退金额',
  },
}

const FINANCE_MEMBER = { family: 'finance' as const, items: 'settle' as const, width: 1080, statusPlaceholder: '请选择状态' }

export const FINANCE_PAYMENT: ErpDocumentMember = {
  ...FINANCE_MEMBER, name: '付款单', api: FinancePaymentApi, permission: 'erp:finance-payment', confirmEnding: '该付款单吗？',
  timeField: 'paymentTime', timeLabel: '付款时间', timeRule: '订单时间不能为空', timePlaceholder: '选择付款时间', noLabel: '付款单号', noPlaceholder: '请输入付款单号',
  party: SUPPLIER('请选择供供应商', '供应商不能为空'), tab: '采购入库、退货单', exportName: '付款单',
  finance: {
    nowField: 'paymentPrice', doneField: 'paidPrice', bizNoLabel: '采购单据编号',
    columns: { total: '应付金额', done: '已付金额', now: '本次付款', nowRule: '本次付款不能为空' },
    accountLabel: '付款账户', accountPlaceholder: '请选择付款账户', totalLabel: '合计付款', netLabel: '实际付款',
    sources: [
      {
        kind: 'purchaseIn', api: PurchaseInApi, addLabel: '+ 添加采购入库单', pickTitle: '选择采购入库（仅展示可付款）', flag: 'paymentEnable',
        noLabel: '入库单号', timeField: 'inTime', timeLabel: '入库时间', settledField: 'paymentPrice', totals: ['应付金额', '已付金额', '未付金额'],
      },
      {
        kind: 'purchaseReturn', api: PurchaseReturnApi, addLabel: '+ 添加采购退货单', pickTitle: '选择采购退货（仅展示可退款）', flag: 'refundEnable',
        noLabel: '退货单号', timeField: 'returnTime', timeLabel: '退货时间', settledField: 'refundPrice', totals: ['应退金额', '已退金额', '未退金额'],
      },
    ],
  },
}

export const FINANCE_RECEIPT: ErpDocumentMember = {
  ...FINANCE_MEMBER, name: '收款单', api: FinanceReceiptApi, permission: 'erp:finance-receipt', confirmEnding: '该收款单吗？',
  timeField: 'receiptTime', timeLabel: '收款时间', timeRule: '订单时间不能为空', timePlaceholder: '选择收款时间', noLabel: '收款单号', noPlaceholder: '请输入收款单号',
  party: CUSTOMER('请选择客户', '客户不能为空'), tab: '采购入库、退货单', exportName: '收款单',
  finance: {
    nowField: 'receiptPrice', doneField: 'receiptedPrice', bizNoLabel: '销售单据编号',
    columns: { total: '应收金额', done: '已收金额', now: '本次收款', nowRule: '本次收款不能为空' },
    accountLabel: '收款账户', accountPlaceholder: '请选择收款账户', totalLabel: '合计收款', netLabel: '实际收款',
    sources: [
      {
        kind: 'saleOut', api: SaleOutApi, addLabel: '+ 添加销售出库单', pickTitle: '选择销售出库（仅展示可收款）', flag: 'receiptEnable',
        noLabel: '出库单号', timeField: 'outTime', timeLabel: '出库时间', settledField: 'receiptPrice', totals: ['应收金额', '已收金额', '未收金额'],
      },
      {
        kind: 'saleReturn', api: SaleReturnApi, addLabel: '+ 添加销售退货单', pickTitle: '选择销售退货（仅展示可退款）', flag: 'refundEnable',
        noLabel: '退货单号', timeField: 'returnTime', timeLabel: '退货时间', settledField: 'refundPrice', totals: ['应退金额', '已退金额', '未退金额'],
      },
    ],
  },
}

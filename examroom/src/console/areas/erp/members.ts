// The twelve ERP documents: stock documents, orders, goods received, delivered or returned against
// an order, and payments and receipts. One table of members; the handler is one for all.

export type DocumentFamily = 'stock' | 'order' | 'take' | 'finance';
export type PartyField = 'supplierId' | 'customerId';

/** What a row does to the stock when its document is approved (withdrawal does the opposite). */
export type StockEffect = 'in' | 'out' | 'move' | 'check';

export interface DocumentMember {
  prefix: string;
  /** What one document is called, for messages. */
  noun: string;
  /** Letters that start the document numbers. */
  noPrefix: string;
  exportName: string;
  family: DocumentFamily;
  timeField: string;
  timeLabel: string;
  party?: PartyField;
  /** The party is required. */
  partyRequired?: boolean;
  effect?: StockEffect;
  /** Stock record type of an approval (its withdrawal is the next number). */
  bizType?: number;
  /** Documents taken from an order: the order's prefix and the row count the approval adds to. */
  order?: { prefix: string; countField: 'inCount' | 'outCount' | 'returnCount' };
  /** Take documents: the field that payments or receipts settle. */
  settledField?: 'paymentPrice' | 'receiptPrice' | 'refundPrice';
  /** Payments and receipts: the field of a row paid or received now. */
  nowField?: 'paymentPrice' | 'receiptPrice';
}

export const DOCUMENT_MEMBERS: DocumentMember[] = [
  { prefix: '/erp/stock-in', noun: '其它入库单', noPrefix: 'QTRK', exportName: '其它入库单', family: 'stock', timeField: 'inTime', timeLabel: '入库时间', party: 'supplierId', effect: 'in', bizType: 10 },
  { prefix: '/erp/stock-out', noun: '其它出库单', noPrefix: 'QTCK', exportName: '其它出库单', family: 'stock', timeField: 'outTime', timeLabel: '出库时间', party: 'customerId', effect: 'out', bizType: 20 },
  { prefix: '/erp/stock-move', noun: '库存调度单', noPrefix: 'QTDB', exportName: '库存调度单', family: 'stock', timeField: 'moveTime', timeLabel: '调度时间', effect: 'move', bizType: 30 },
  { prefix: '/erp/stock-check', noun: '库存盘点单', noPrefix: 'QTPD', exportName: '其它盘点单', family: 'stock', timeField: 'checkTime', timeLabel: '盘点时间', effect: 'check', bizType: 40 },
  { prefix: '/erp/purchase-order', noun: '采购订单', noPrefix: 'CGDD', exportName: '采购订单', family: 'order', timeField: 'orderTime', timeLabel: '订单时间', party: 'supplierId', partyRequired: true },
  { prefix: '/erp/purchase-in', noun: '采购入库单', noPrefix: 'CGRK', exportName: '采购入库', family: 'take', timeField: 'inTime', timeLabel: '入库时间', party: 'supplierId', partyRequired: true, effect: 'in', bizType: 70, order: { prefix: '/erp/purchase-order', countField: 'inCount' }, settledField: 'paymentPrice' },
  { prefix: '/erp/purchase-return', noun: '采购退货单', noPrefix: 'CGTH', exportName: '采购退货', family: 'take', timeField: 'returnTime', timeLabel: '退货时间', party: 'supplierId', partyRequired: true, effect: 'out', bizType: 80, order: { prefix: '/erp/purchase-order', countField: 'returnCount' }, settledField: 'refundPrice' },
  { prefix: '/erp/sale-order', noun: '销售订单', noPrefix: 'XSDD', exportName: '销售订单', family: 'order', timeField: 'orderTime', timeLabel: '订单时间', party: 'customerId', partyRequired: true },
  { prefix: '/erp/sale-out', noun: '销售出库单', noPrefix: 'XSCK', exportName: '销售出库', family: 'take', timeField: 'outTime', timeLabel: '出库时间', party: 'customerId', partyRequired: true, effect: 'out', bizType: 50, order: { prefix: '/erp/sale-order', countField: 'outCount' }, settledField: 'receiptPrice' },
  { prefix: '/erp/sale-return', noun: '销售退货单', noPrefix: 'XSTH', exportName: '销售退货', family: 'take', timeField: 'returnTime', timeLabel: '退货时间', party: 'customerId', partyRequired: true, effect: 'in', bizType: 60, order: { prefix: '/erp/sale-order', countField: 'returnCount' }, settledField: 'refundPrice' },
  { prefix: '/erp/finance-payment', noun: '付款单', noPrefix: 'FKD', exportName: '付款单', family: 'finance', timeField: 'paymentTime', timeLabel: '付款时间', party: 'supplierId', partyRequired: true, nowField: 'paymentPrice' },
  { prefix: '/erp/finance-receipt', noun: '收款单', noPrefix: 'SKD', exportName: '收款单', family: 'finance', timeField: 'receiptTime', timeLabel: '收款时间', party: 'customerId', partyRequired: true, nowField: 'receiptPrice' },
];

/** The take document a settlement row's `bizType` names, and how its settled field changes. */
export const SETTLED_BY_BIZ_TYPE: Record<number, { prefix: string; field: 'paymentPrice' | 'receiptPrice' | 'refundPrice'; sign: 1 | -1 }> = {
  11: { prefix: '/erp/purchase-in', field: 'paymentPrice', sign: 1 },
  12: { prefix: '/erp/purchase-return', field: 'refundPrice', sign: -1 },
  21: { prefix: '/erp/sale-out', field: 'receiptPrice', sign: 1 },
  22: { prefix: '/erp/sale-return', field: 'refundPrice', sign: -1 },
};

export const AUDIT = { unapproved: 10, approved: 20 } as const;

import type { ConsoleAccount } from '../../accounts.js';
import type { DocumentBook } from './documents.js';
import { AUDIT } from './members.js';

const DAY = 86_400_000;

type Body = Record<string, unknown>;

/** Rows of a priced document: [productId, warehouseId, count, price, taxPercent]. */
function priced(rows: Array<[number, number, number, number, number]>): Body[] {
  return rows.map(([productId, warehouseId, count, productPrice, taxPercent]) => {
    const totalProductPrice = Math.round(count * productPrice * 100) / 100;
    const taxPrice = Math.round(totalProductPrice * taxPercent) / 100;
    return { productId, warehouseId, count, productPrice, taxPercent, totalProductPrice, taxPrice, totalPrice: Math.round((totalProductPrice + taxPrice) * 100) / 100 };
  });
}

const total = (rows: Body[]) => Math.round(rows.reduce((sum, row) => sum + Number(row.totalPrice) * 100, 0)) / 100;

/**
 * The store's history before the room starts: opening stock taken in, a purchase and a sale with
 * their goods received and delivered, and a few documents still waiting for approval.
 */
export function seedDocuments(book: DocumentBook, admin: ConsoleAccount): void {
  const actor = { id: admin.id, name: admin.nickname };
  const now = Date.now();
  const member = (prefix: string) => book.member(prefix)!;
  const make = (prefix: string, body: Body, daysAgo: number, approve: boolean) => {
    const id = book.create(member(prefix), body, actor, now - daysAgo * DAY);
    if (approve) book.setStatus(member(prefix), id, AUDIT.approved, actor);
    return id;
  };

  // Opening stock: every product in the main store, the consumables also in the lab store.
  const opening = Array.from({ length: 25 }, (_, i) => ({ productId: i + 1, warehouseId: 1, count: 20 + (i % 5) * 10, productPrice: null, totalPrice: null }));
  make('/erp/stock-in', { inTime: now - 30 * DAY, supplierId: 3, remark: '期初库存', items: opening.slice(0, 13) }, 30, true);
  make('/erp/stock-in', { inTime: now - 30 * DAY, supplierId: 3, remark: '期初库存', items: opening.slice(13) }, 30, true);
  make('/erp/stock-in', {
    inTime: now - 29 * DAY, supplierId: 4, remark: '实训耗材期初',
    items: [15, 16, 17, 18, 21].map((productId) => ({ productId, warehouseId: 2, count: 50, productPrice: null, totalPrice: null })),
  }, 29, true);
  make('/erp/stock-in', { inTime: now - 2 * DAY, supplierId: 4, remark: '', items: [{ productId: 23, warehouseId: 2, count: 100, productPrice: 1.2, totalPrice: 120 }] }, 2, false);
  make('/erp/stock-out', { outTime: now - 3 * DAY, customerId: 1, remark: '机房维护领用', items: [{ productId: 17, warehouseId: 2, count: 2, productPrice: 25, totalPrice: 50 }] }, 3, false);
  make('/erp/stock-move', { moveTime: now - 4 * DAY, remark: '耗材转入实训楼', items: [{ productId: 19, fromWarehouseId: 1, toWarehouseId: 2, count: 5, productPrice: 45, totalPrice: 225 }] }, 4, false);
  make('/erp/stock-check', { checkTime: now - 5 * DAY, remark: '月末盘点', items: [{ productId: 7, warehouseId: 1, stockCount: 40, actualCount: 38, count: -2, productPrice: 39, totalPrice: -78 }] }, 5, false);

  const orderRows = priced([[1, 1, 10, 4299, 13], [9, 1, 30, 79, 13]]);
  const orderId = make('/erp/purchase-order', { orderTime: now - 10 * DAY, supplierId: 1, accountId: 1, discountPercent: 0, discountPrice: 0, totalPrice: total(orderRows), depositPrice: 0, items: orderRows.map(({ warehouseId: _w, ...row }) => row) }, 10, true);
  const order = book.table(member('/erp/purchase-order')).get(orderId);
  const orderItems = order.items as Body[];
  const inRows: Body[] = orderItems.map((item) => ({ ...item, orderItemId: item.id, id: undefined, warehouseId: 1, count: Number(item.count) === 10 ? 4 : 30 }));
  const inPriced = priced(inRows.map((row) => [Number(row.productId), 1, Number(row.count), Number(row.productPrice), Number(row.taxPercent)])).map((row, i) => ({ ...row, orderItemId: inRows[i]!.orderItemId }));
  const purchaseInId = make('/erp/purchase-in', { inTime: now - 8 * DAY, orderId, orderNo: order.no, supplierId: 1, accountId: 1, discountPercent: 0, discountPrice: 0, otherPrice: 0, totalPrice: total(inPriced), items: inPriced }, 8, true);
  make('/erp/purchase-order', { orderTime: now - 1 * DAY, supplierId: 2, accountId: 2, discountPercent: 5, totalPrice: 0, items: priced([[12, 1, 2, 2580, 13]]).map(({ warehouseId: _w, ...row }) => row) }, 1, false);

  const saleRows = priced([[7, 1, 10, 59, 0], [5, 1, 4, 299, 0]]);
  const saleId = make('/erp/sale-order', { orderTime: now - 6 * DAY, customerId: 2, saleUserId: admin.id, accountId: 1, discountPercent: 0, discountPrice: 0, totalPrice: total(saleRows), depositPrice: 100, items: saleRows.map(({ warehouseId: _w, ...row }) => row) }, 6, true);
  const sale = book.table(member('/erp/sale-order')).get(saleId);
  const outRows = (sale.items as Body[]).map((item) => ({ ...item, orderItemId: item.id, id: undefined, warehouseId: 1 }));
  const saleOutId = make('/erp/sale-out', { outTime: now - 5 * DAY, orderId: saleId, orderNo: sale.no, customerId: 2, saleUserId: admin.id, accountId: 1, discountPercent: 0, discountPrice: 0, otherPrice: 0, totalPrice: total(outRows), items: outRows }, 5, true);

  // One return each way, not yet approved: a received mouse back to the supplier, a sold USB stick back from the customer.
  const returnOf = (item: Body | undefined): Body[] => {
    if (!item) throw new Error('the sample order has no such row');
    const [row] = priced([[Number(item.productId), 1, 1, Number(item.productPrice), Number(item.taxPercent)]]);
    return [{ ...row, orderItemId: item.id }];
  };
  const purchaseReturn = returnOf(orderItems.find((item) => Number(item.productId) === 9));
  make('/erp/purchase-return', { returnTime: now - 4 * DAY, orderId, orderNo: order.no, supplierId: 1, accountId: 1, discountPercent: 0, discountPrice: 0, otherPrice: 0, totalPrice: total(purchaseReturn), remark: '包装破损', items: purchaseReturn }, 4, false);
  const saleReturn = returnOf((sale.items as Body[]).find((item) => Number(item.productId) === 7));
  make('/erp/sale-return', { returnTime: now - 2 * DAY, orderId: saleId, orderNo: sale.no, customerId: 2, saleUserId: admin.id, accountId: 1, discountPercent: 0, discountPrice: 0, otherPrice: 0, totalPrice: total(saleReturn), remark: '质量问题退回', items: saleReturn }, 2, false);

  // A part payment of the received goods and a part receipt of the sold ones, awaiting approval.
  const settle = (prefix: string, id: number, bizType: number, field: 'paymentPrice' | 'receiptPrice', amount: number): Body[] => {
    const doc = book.table(member(prefix)).get(id);
    return [{ bizId: id, bizType, bizNo: doc.no, totalPrice: doc.totalPrice, [field]: amount }];
  };
  make('/erp/finance-payment', { paymentTime: now - 3 * DAY, supplierId: 1, accountId: 1, financeUserId: admin.id, discountPrice: 0, totalPrice: 1000, paymentPrice: 1000, remark: '首期货款', items: settle('/erp/purchase-in', purchaseInId, 11, 'paymentPrice', 1000) }, 3, false);
  make('/erp/finance-receipt', { receiptTime: now - 1 * DAY, customerId: 2, accountId: 1, financeUserId: admin.id, discountPrice: 0, totalPrice: 500, receiptPrice: 500, remark: '部分回款', items: settle('/erp/sale-out', saleOutId, 21, 'receiptPrice', 500) }, 1, false);
}

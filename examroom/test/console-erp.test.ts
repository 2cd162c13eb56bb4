import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Doc = Record<string, unknown> & { id: number; no: string; status: number; items: Array<Record<string, unknown>> };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const stockOf = async (productId: number, warehouseId: number) =>
  ((await admin.data<{ count: number } | null>('GET', `/erp/stock/get?productId=${productId}&warehouseId=${warehouseId}`))?.count ?? 0);

test('an approved stock-in raises the stock, its withdrawal takes it back; approved documents are neither edited nor deleted', async () => {
  const before = await stockOf(3, 3);
  const id = await admin.data<number>('POST', '/erp/stock-in/create', { inTime: Date.now(), items: [{ productId: 3, warehouseId: 3, count: 2.5, productPrice: 10, totalPrice: 25 }] });
  const doc = await admin.data<Doc>('GET', `/erp/stock-in/get?id=${id}`);
  assert.match(doc.no, /^QTRK\d{8}\d{6}$/);
  assert.equal(doc.status, 10);
  assert.equal(doc.items[0]!.productName, '戴尔 OptiPlex 3000 台式机');

  await admin.data('PUT', `/erp/stock-in/update-status?id=${id}&status=20`);
  assert.equal(await stockOf(3, 3), before + 2.5);
  assert.match(await admin.refused('PUT', '/erp/stock-in/update', { ...doc, remark: '改' }), /已审核/);
  assert.match(await admin.refused('DELETE', `/erp/stock-in/delete?ids=${id}`), /已审核/);
  const records = await admin.data<{ list: Array<{ bizNo: string; count: number; totalCount: number }> }>('GET', `/erp/stock-record/page?pageNo=1&pageSize=10&bizNo=${doc.no}`);
  assert.deepEqual(records.list.map((r) => [r.count, r.totalCount]), [[2.5, before + 2.5]]);

  await admin.data('PUT', `/erp/stock-in/update-status?id=${id}&status=10`);
  assert.equal(await stockOf(3, 3), before);
  await admin.data('DELETE', `/erp/stock-in/delete?ids=${id}`);
});

test('an other-out beyond the stock is refused and changes nothing', async () => {
  const before = await stockOf(2, 1);
  const id = await admin.data<number>('POST', '/erp/stock-out/create', { outTime: Date.now(), items: [{ productId: 2, warehouseId: 1, count: before + 1 }] });
  assert.match(await admin.refused('PUT', `/erp/stock-out/update-status?id=${id}&status=20`), /库存不足/);
  assert.equal(await stockOf(2, 1), before);
  assert.equal((await admin.data<Doc>('GET', `/erp/stock-out/get?id=${id}`)).status, 10);
});

test('deleting with ids removes every listed document at once', async () => {
  const make = () => admin.data<number>('POST', '/erp/stock-move/create', { moveTime: Date.now(), items: [{ productId: 1, fromWarehouseId: 1, toWarehouseId: 2, count: 1 }] });
  const ids = [await make(), await make()];
  await admin.data('DELETE', `/erp/stock-move/delete?ids=${ids.join(',')}`);
  for (const id of ids) assert.match(await admin.refused('GET', `/erp/stock-move/get?id=${id}`), /不存在/);
});

test('a purchase-in approved against an order counts its rows received; the order leaves the list of orders to receive once complete', async () => {
  const orderId = await admin.data<number>('POST', '/erp/purchase-order/create', {
    orderTime: Date.now(), supplierId: 2, totalPrice: 30, items: [{ productId: 21, count: 1.1, productPrice: 18.5, totalProductPrice: 20.35, totalPrice: 20.35 }],
  });
  await admin.data('PUT', `/erp/purchase-order/update-status?id=${orderId}&status=20`);
  const order = await admin.data<Doc>('GET', `/erp/purchase-order/get?id=${orderId}`);
  const receivable = async () => (await admin.data<{ list: Doc[] }>('GET', '/erp/purchase-order/page?pageNo=1&pageSize=100&inEnable=true')).list.map((d) => d.id);
  assert.ok((await receivable()).includes(orderId));

  const inId = await admin.data<number>('POST', '/erp/purchase-in/create', {
    inTime: Date.now(), orderId, orderNo: order.no, supplierId: 2, totalPrice: 20.35,
    items: [{ orderItemId: order.items[0]!.id, productId: 21, warehouseId: 1, count: 1.1, productPrice: 18.5, totalPrice: 20.35 }],
  });
  await admin.data('PUT', `/erp/purchase-in/update-status?id=${inId}&status=20`);
  const received = await admin.data<Doc>('GET', `/erp/purchase-order/get?id=${orderId}`);
  assert.equal(received.inCount, 1.1);
  assert.equal(received.items[0]!.inCount, 1.1);
  assert.ok(!(await receivable()).includes(orderId));
  assert.match(await admin.refused('PUT', `/erp/purchase-order/update-status?id=${orderId}&status=10`), /不能反审批/);

  // A payment settles it; the purchase-in then leaves the list of documents to pay.
  const payable = async () => (await admin.data<{ list: Doc[] }>('GET', '/erp/purchase-in/page?pageNo=1&pageSize=100&paymentEnable=true&supplierId=2')).list.map((d) => d.id);
  assert.ok((await payable()).includes(inId));
  const paymentId = await admin.data<number>('POST', '/erp/finance-payment/create', {
    paymentTime: Date.now(), supplierId: 2, totalPrice: 20.35, discountPrice: 0, paymentPrice: 20.35,
    items: [{ bizId: inId, bizType: 11, bizNo: 'x', totalPrice: 20.35, paidPrice: 0, paymentPrice: 20.35 }],
  });
  await admin.data('PUT', `/erp/finance-payment/update-status?id=${paymentId}&status=20`);
  assert.equal((await admin.data<Doc>('GET', `/erp/purchase-in/get?id=${inId}`)).paymentPrice, 20.35);
  assert.ok(!(await payable()).includes(inId));

  // Another supplier's payment cannot settle it.
  const other = await admin.data<number>('POST', '/erp/finance-payment/create', {
    paymentTime: Date.now(), supplierId: 1, items: [{ bizId: inId, bizType: 11, bizNo: 'x', totalPrice: 20.35, paymentPrice: 1 }],
  });
  assert.match(await admin.refused('PUT', `/erp/finance-payment/update-status?id=${other}&status=20`), /不属于该供应商/);
});

test('one default warehouse at a time, and a category cannot move below itself', async () => {
  await admin.data('PUT', '/erp/warehouse/update-default-status?id=2&defaultStatus=true');
  const warehouses = await admin.data<Array<{ id: number; defaultStatus: boolean }>>('GET', '/erp/warehouse/simple-list');
  assert.deepEqual(warehouses.filter((w) => w.defaultStatus).map((w) => w.id), [2]);
  await admin.data('PUT', '/erp/warehouse/update-default-status?id=1&defaultStatus=true');

  const category = await admin.data<Record<string, unknown>>('GET', '/erp/product-category/get?id=1');
  assert.match(await admin.refused('PUT', '/erp/product-category/update', { ...category, parentId: 2 }), /子分类/);
});

import assert from 'node:assert/strict';
import ExcelJS from 'exceljs';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Page<T> = { list: T[]; total: number };
type Business = { id: number; name: string; customerId: number; statusId: number | null; endStatus: number | null; statusName: string; totalProductPrice: number; totalPrice: number; products: Array<{ totalPrice: number }> };
type Contact = { id: number; name: string; customerId: number; parentId: number | null; contactLastTime: number | null; contactLastContent: string };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const business = (id: number) => admin.data<Business>('GET', `/crm/business/get?id=${id}`);
const contactsOf = async (businessId: number) =>
  (await admin.data<Page<Contact>>('GET', `/crm/contact/page-by-business?pageNo=1&pageSize=50&businessId=${businessId}`)).list.map((c) => c.id).sort();

test('an opportunity\'s totals are counted in fen by the room, whatever the page sent', async () => {
  const line = { productId: 1, businessPrice: 11.3, count: 3, totalPrice: 33.9 };
  const id = await admin.data<number>('POST', '/crm/business/create', {
    name: '三行课程', customerId: 6, ownerUserId: 1, statusTypeId: 1, discountPercent: 5, products: [line, line, line], totalPrice: 96.62,
  });
  const saved = await business(id);
  assert.deepEqual([saved.totalProductPrice, saved.totalPrice, saved.products.map((l) => l.totalPrice)], [101.7, 96.61, [33.9, 33.9, 33.9]]);
  // A new opportunity starts on its group's first stage.
  assert.equal(saved.statusName, '初步接洽');
  assert.match(await admin.refused('POST', '/crm/business/create', { name: 'x', customerId: 6, ownerUserId: 1, statusTypeId: 1, products: [{ productId: 1, count: 1 }] }), /合同价格不能为空/);
});

test('a stage change takes a stage of the group or an end stage, and an ended opportunity stays ended', async () => {
  assert.match(await admin.refused('PUT', '/crm/business/update-status', { id: 4, statusId: 6 }), /不属于该商机状态组/);
  assert.match(await admin.refused('PUT', '/crm/business/update-status', { id: 4 }), /商机阶段不能为空/);
  await admin.data('PUT', '/crm/business/update-status', { id: 4, statusId: 3 });
  assert.equal((await business(4)).statusName, '方案报价');
  await admin.data('PUT', '/crm/business/update-status', { id: 4, endStatus: 2 });
  assert.deepEqual([(await business(4)).endStatus, (await business(4)).statusName], [2, '输单']);
  assert.match(await admin.refused('PUT', '/crm/business/update-status', { id: 4, statusId: 1 }), /已结束/);
});

test('contacts link to opportunities of their own customer and unlink through a body', async () => {
  assert.deepEqual(await contactsOf(5), [5]);
  await admin.data('POST', '/crm/contact/create-business-list2', { businessId: 5, contactIds: [6, 7, 6] });
  assert.deepEqual(await contactsOf(5), [5, 6, 7]);
  assert.match(await admin.refused('POST', '/crm/contact/create-business-list2', { businessId: 5, contactIds: [1] }), /不属于同一客户/);
  await admin.data('DELETE', '/crm/contact/delete-business-list2', { businessId: 5, contactIds: [5, 7] });
  assert.deepEqual(await contactsOf(5), [6]);
  await admin.data('DELETE', '/crm/contact/delete-business-list', { contactId: 6, businessIds: [5] });
  assert.deepEqual(await contactsOf(5), []);
  // A contact made from the opportunity's tab is linked to it; no contact is its own superior.
  const id = await admin.data<number>('POST', '/crm/contact/create', { name: '新联系人', customerId: 6, ownerUserId: 1, businessId: 5 });
  assert.deepEqual(await contactsOf(5), [id]);
  assert.match(await admin.refused('PUT', '/crm/contact/update', { id, name: '新联系人', customerId: 6, ownerUserId: 1, parentId: id }), /不能是联系人自己/);
});

test('a follow-up updates the record\'s last follow-up and keeps links for customers only, each once', async () => {
  const nextTime = Date.now() + 86_400_000;
  await admin.data('POST', '/crm/follow-up-record/create', { bizType: 2, bizId: 6, type: 1, content: '电话回访', nextTime, contactIds: [5, 5, 6], businessIds: [4] });
  const list = (await admin.data<Page<{ contacts: Array<{ id: number }>; content: string }>>('GET', '/crm/follow-up-record/page?pageNo=1&pageSize=10&bizType=2&bizId=6')).list;
  assert.deepEqual([list[0]!.content, list[0]!.contacts.map((c) => c.id)], ['电话回访', [5, 6]]);
  const customer = await admin.data<{ contactLastContent: string; contactNextTime: number }>('GET', '/crm/customer/get?id=6');
  assert.deepEqual([customer.contactLastContent, customer.contactNextTime], ['电话回访', nextTime]);
  assert.match(await admin.refused('POST', '/crm/follow-up-record/create', { bizType: 2, bizId: 6, type: 1, content: 'x', nextTime, contactIds: [1] }), /不属于该客户/);

  await admin.data('POST', '/crm/follow-up-record/create', { bizType: 1, bizId: 12, type: 2, content: '短信', nextTime, contactIds: [5] });
  const clueRecord = (await admin.data<Page<{ contactIds: number[] }>>('GET', '/crm/follow-up-record/page?pageNo=1&pageSize=10&bizType=1&bizId=12')).list[0]!;
  assert.deepEqual(clueRecord.contactIds, []);
  assert.match(await admin.refused('POST', '/crm/follow-up-record/create', { bizType: 2, bizId: 6, type: 1, nextTime }), /跟进内容不能为空/);
});

test('the to-do counts follow the records: a follow-up takes a customer off the not-followed list', async () => {
  const before = await admin.data<number>('GET', '/crm/customer/follow-count');
  const open = (await admin.data<Page<{ id: number }>>('GET', '/crm/customer/page?pageNo=1&pageSize=50&sceneType=1&followUpStatus=false')).list;
  assert.equal(open.length, before);
  await admin.data('POST', '/crm/follow-up-record/create', { bizType: 2, bizId: open[0]!.id, type: 1, content: '首次联系', nextTime: Date.now() });
  assert.equal(await admin.data<number>('GET', '/crm/customer/follow-count'), before - 1);
  assert.equal(typeof await admin.data<number>('GET', '/crm/clue/follow-count'), 'number');
  const today = await admin.data<number>('GET', '/crm/customer/today-contact-count');
  assert.equal((await admin.data<Page<unknown>>('GET', '/crm/customer/page?pageNo=1&pageSize=50&sceneType=1&contactStatus=1')).total, today);
});

test('stage groups keep their stages\' ids and refuse a win rate above 100', async () => {
  const id = await admin.data<number>('POST', '/crm/business-status/create', { name: '新状态组', deptIds: [], statuses: [{ name: '接洽', percent: 10 }] });
  const group = await admin.data<{ statuses: Array<{ id: number; name: string }> }>('GET', `/crm/business-status/get?id=${id}`);
  await admin.data('PUT', '/crm/business-status/update', { id, name: '新状态组', deptIds: [], statuses: [...group.statuses, { name: '成交', percent: 90 }] });
  const stages = await admin.data<Array<{ id: number; name: string }>>('GET', `/crm/business-status/status-simple-list?typeId=${id}`);
  assert.deepEqual(stages.map((s) => s.name), ['接洽', '成交']);
  assert.equal(stages[0]!.id, group.statuses[0]!.id);
  assert.match(await admin.refused('PUT', '/crm/business-status/update', { id, name: '新状态组', statuses: [{ name: '接洽', percent: 120 }] }), /0 到 100/);
});

test('the customer import reads the workbook: created, updated with updateSupport, refused with the reason', async () => {
  const book = new ExcelJS.Workbook();
  const sheet = book.addWorksheet('客户导入');
  sheet.addRow(['客户名称', '手机', '电话', '邮箱', '微信', 'QQ', '客户来源', '客户行业', '客户级别', '详细地址', '备注']);
  sheet.addRow(['富阳区职业教育中心', '13900001111', '', '', '', '', '老客户介绍', '教育培训', 'B（普通客户）', '', '']);
  sheet.addRow(['西溪实验中学', '13900002222', '', '', '', '', '', '', '', '', '']);
  sheet.addRow(['<b>未知来源</b>', '', '', '', '', '', '路边广告', '', '', '', '']);
  const send = async (updateSupport: string) => {
    const form = new FormData();
    form.append('file', new Blob([await book.xlsx.writeBuffer()]), 'customers.xlsx');
    form.append('updateSupport', updateSupport);
    form.append('ownerUserId', '2');
    const response = await fetch(`${room.server.url}/admin-api/crm/customer/import`, { method: 'POST', headers: admin.headers(), body: form });
    return ((await response.json()) as { data: { createCustomerNames: string[]; updateCustomerNames: string[]; failureCustomerNames: Record<string, string> } }).data;
  };
  const first = await send('false');
  assert.deepEqual(first.createCustomerNames, ['富阳区职业教育中心']);
  assert.deepEqual(first.updateCustomerNames, []);
  assert.deepEqual(first.failureCustomerNames, { 西溪实验中学: '客户名称已存在', '<b>未知来源</b>': '客户来源【路边广告】不存在' });
  const created = (await admin.data<Page<{ name: string; ownerUserId: number; source: number; level: number }>>('GET', '/crm/customer/page?pageNo=1&pageSize=5&name=富阳区')).list[0]!;
  assert.deepEqual([created.ownerUserId, created.source, created.level], [2, 5, 2]);
  const second = await send('true');
  assert.deepEqual(second.updateCustomerNames, ['富阳区职业教育中心', '西溪实验中学']);
});

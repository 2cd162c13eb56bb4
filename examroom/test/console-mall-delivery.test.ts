import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Page<T> = { list: T[]; total: number };
type Promoter = { id: number; nickname: string; bindUserId: number | null; brokerageEnabled: boolean };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

test('freight templates keep whole fen in their charge and free rows; a fraction is refused', async () => {
  const template = {
    name: '测试模板', chargeMode: 2, sort: 0,
    charges: [{ areaIds: [1], startCount: 2, startPrice: 500, extraCount: 5, extraPrice: 1000 }],
    frees: [{ areaIds: [110000], freeCount: 1, freePrice: 100 }],
  };
  const id = await admin.data<number>('POST', '/trade/delivery/express-template/create', template);
  assert.deepEqual((await admin.data<typeof template>('GET', `/trade/delivery/express-template/get?id=${id}`)).charges, template.charges);
  const fraction = { ...template, id, charges: [{ ...template.charges[0], startPrice: 28.999999999999996 }] };
  assert.match(await admin.refused('PUT', '/trade/delivery/express-template/update', fraction), /整数/);
});

test('a store lists its bound staff; binding replaces them, an empty list unbinds everyone', async () => {
  type Store = { verifyUserIds: number[]; verifyUsers: Array<{ id: number; nickname: string }> };
  const first = await admin.data<Store>('GET', '/trade/delivery/pick-up-store/get?id=1');
  assert.deepEqual(first.verifyUsers.map((u) => u.nickname), ['系统管理员', '李伟']);
  await admin.data('POST', '/trade/delivery/pick-up-store/bind', { id: 1, verifyUserIds: [5] });
  assert.deepEqual((await admin.data<Store>('GET', '/trade/delivery/pick-up-store/get?id=1')).verifyUserIds, [5]);
  await admin.data('POST', '/trade/delivery/pick-up-store/bind', { id: 1, verifyUserIds: [] });
  assert.deepEqual((await admin.data<Store>('GET', '/trade/delivery/pick-up-store/get?id=1')).verifyUsers, []);
  assert.match(await admin.refused('POST', '/trade/delivery/pick-up-store/bind', { id: 1, verifyUserIds: [99999] }), /不存在/);
});

test('the staff picker finds only users of the given role', async () => {
  const page = await admin.data<Page<{ id: number; roleIds: number[] }>>('GET', '/system/user/page?pageNo=1&pageSize=10&roleId=5');
  assert.ok(page.total > 0 && page.list.every((u) => u.roleIds.includes(5)));
});

test('promoted users by level: first, second or both', async () => {
  const ids = async (level: string) =>
    (await admin.data<Page<Promoter>>('GET', `/trade/brokerage-user/page?pageNo=1&pageSize=50&bindUserId=101&level=${level}`)).list.map((u) => u.id).sort();
  assert.deepEqual(await ids('1'), [102, 103, 104]);
  assert.deepEqual(await ids('2'), [105, 106, 107]);
  assert.deepEqual(await ids(''), [102, 103, 104, 105, 106, 107]);
});

test('brokerage users: create with a member id, bind rules, clear and qualification', async () => {
  assert.equal(await admin.data('GET', '/trade/brokerage-user/get?id=115'), null, 'a member who is no brokerage user is nothing');
  assert.equal(await admin.data('POST', '/trade/brokerage-user/create', { userId: 115, bindUserId: 101 }), 115);
  assert.equal((await admin.data<Promoter>('GET', '/trade/brokerage-user/get?id=115')).bindUserId, 101);
  assert.match(await admin.refused('POST', '/trade/brokerage-user/create', { userId: 115 }), /已是分销用户/);
  assert.match(await admin.refused('PUT', '/trade/brokerage-user/update-bind-user', { id: 101, bindUserId: 101 }), /不能绑定自己/);
  assert.match(await admin.refused('PUT', '/trade/brokerage-user/update-bind-user', { id: 101, bindUserId: 105 }), /下级/);
  await admin.data('PUT', '/trade/brokerage-user/clear-bind-user', { id: 115 });
  assert.equal((await admin.data<Promoter>('GET', '/trade/brokerage-user/get?id=115')).bindUserId, null);
  await admin.data('PUT', '/trade/brokerage-user/update-brokerage-enable', { id: 115, enabled: false });
  assert.equal((await admin.data<Promoter>('GET', '/trade/brokerage-user/get?id=115')).brokerageEnabled, false);
});

test('withdrawals are audited once: approve or reject with a reason', async () => {
  type Withdraw = { id: number; status: number; auditReason: string };
  const auditing = (await admin.data<Page<Withdraw>>('GET', '/trade/brokerage-withdraw/page?pageNo=1&pageSize=50&status=0')).list;
  const [a, b] = auditing;
  await admin.data('PUT', `/trade/brokerage-withdraw/approve?id=${a!.id}`);
  assert.equal((await admin.data<Withdraw>('GET', `/trade/brokerage-withdraw/get?id=${a!.id}`)).status, 10);
  assert.match(await admin.refused('PUT', `/trade/brokerage-withdraw/approve?id=${a!.id}`), /审核中/);
  assert.match(await admin.refused('PUT', '/trade/brokerage-withdraw/reject', { id: b!.id, auditReason: ' ' }), /驳回原因不能为空/);
  await admin.data('PUT', '/trade/brokerage-withdraw/reject', { id: b!.id, auditReason: '信息不全' });
  assert.deepEqual(await admin.data<Withdraw>('GET', `/trade/brokerage-withdraw/get?id=${b!.id}`).then((w) => [w.status, w.auditReason]), [20, '信息不全']);
});

test('trade settings: whole fen kept, fractions refused, the map key always the server\'s', async () => {
  const loaded = await admin.data<Record<string, unknown>>('GET', '/trade/config/get');
  assert.equal(loaded.brokerageEnabled, true);
  assert.match(await admin.refused('PUT', '/trade/config/save', { ...loaded, deliveryExpressFreePrice: 28.999999999999996 }), /整数/);
  await admin.data('PUT', '/trade/config/save', { ...loaded, deliveryExpressFreePrice: 29, tencentLbsKey: 'other' });
  const saved = await admin.data<Record<string, unknown>>('GET', '/trade/config/get');
  assert.deepEqual([saved.deliveryExpressFreePrice, saved.tencentLbsKey], [29, loaded.tencentLbsKey]);
});

test('the stand-in map page answers picks only with the configured key', async () => {
  const { tencentLbsKey } = await admin.data<{ tencentLbsKey: string }>('GET', '/trade/config/get');
  const page = async (key: string) => (await fetch(`${room.server.url}/map/locpicker?type=1&key=${encodeURIComponent(key)}`)).text();
  assert.match(await page(tencentLbsKey), /locationPicker/);
  assert.match(await page('wrong'), /key 无效/);
});

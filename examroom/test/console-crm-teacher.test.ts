import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

// The CRM as the teacher, a salesperson: what the team rights let through, transfers that take the
// customer's contacts and opportunities along, claims within the owned limit, clue conversion.

type Owned = { id: number; ownerUserId: number | null };
type Member = { id: number; bizType: number; bizId: number; userId: number; level: number };

const TEACHER = 2;
const LIWEI = 4;
const ZHAOMIN = 5;

let room: ExamRoom;
let admin: ServerClient;
let teacher: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
  teacher = new ServerClient(room.server.url);
  await teacher.login('teacher', 'teacher123');
});
after(() => room.stop());

const ownerOf = async (kind: string, id: number) => (await admin.data<Owned>('GET', `/crm/${kind}/get?id=${id}`)).ownerUserId;
const team = async (bizType: number, bizId: number) =>
  (await admin.data<Member[]>('GET', `/crm/permission/list?bizType=${bizType}&bizId=${bizId}`)).map((m) => [m.userId, m.level]).sort();
const newContact = (customerId: number, ownerUserId: number, name: string) =>
  admin.data<number>('POST', '/crm/contact/create', { name, customerId, ownerUserId });

test('the team decides what the teacher may change: owner and write member edit, a read member or an outsider is refused', async () => {
  const cases: Array<[string, number, RegExp | null]> = [
    ['owner', 3, null],
    ['write member', 6, null],
    ['read member', 7, /没有修改客户【海康培训服务有限公司】的权限/],
    ['no member', 8, /没有修改客户【浙东制造集团】的权限/],
  ];
  for (const [who, id, refusal] of cases) {
    const path = `/crm/customer/update-deal-status?id=${id}&dealStatus=true`;
    if (refusal) assert.match(await teacher.refused('PUT', path), refusal, who);
    else await teacher.data('PUT', path);
  }
  // Locking, putting into the pool and transferring are the owner's alone.
  assert.match(await teacher.refused('PUT', '/crm/customer/lock', { id: 6, lockStatus: false }), /没有解锁客户/);
  assert.match(await teacher.refused('PUT', '/crm/customer/put-pool?id=6'), /没有放入公海客户/);
  assert.match(await teacher.refused('PUT', '/crm/customer/transfer', { id: 6, newOwnerUserId: LIWEI }), /只有负责人可以转移/);
  assert.equal(await ownerOf('customer', 6), 1);
});

test('opportunities and contacts where the teacher is a member: listed under 我参与的, changed only with the write right', async () => {
  const joined = async (kind: string) => (await teacher.data<{ list: Owned[] }>('GET', `/crm/${kind}/page?pageNo=1&pageSize=50&sceneType=2`)).list.map((r) => r.id).sort();
  assert.deepEqual(await joined('business'), [4, 5]);
  assert.deepEqual(await joined('contact'), [5]);
  const business = (id: number) => admin.data<{ statusId: number; statusTypeId: number }>('GET', `/crm/business/get?id=${id}`);
  const stages = async (id: number) => (await admin.data<Array<{ id: number }>>('GET', `/crm/business-status/status-simple-list?typeId=${(await business(id)).statusTypeId}`)).map((s) => s.id);
  // Opportunity 5: write member; opportunity 4: read member.
  const current = (await business(5)).statusId;
  const next = (await stages(5)).find((id) => id !== current)!;
  await teacher.data('PUT', '/crm/business/update-status', { id: 5, statusId: next });
  assert.equal((await business(5)).statusId, next);
  assert.match(await teacher.refused('PUT', '/crm/business/update-status', { id: 4, statusId: (await stages(4))[0] }), /没有变更商机状态【西溪中学信息技术实训室】的权限/);
  assert.match(await teacher.refused('PUT', '/crm/contact/transfer', { id: 5, newOwnerUserId: LIWEI }), /只有负责人可以转移/);
});

test('team members carry their departments and posts', async () => {
  const members = await admin.data<Array<Member & { deptName: string; postNames: string[] }>>('GET', '/crm/permission/list?bizType=2&bizId=1');
  const posts = await Promise.all([6, 7].map(async (id) => (await admin.data<{ name: string }>('GET', `/system/post/get?id=${id}`)).name));
  const own = members.find((m) => m.userId === TEACHER)!;
  assert.deepEqual([own.deptName, own.postNames.sort()], ['计算机应用教研室', posts.sort()]);
});

test('a transfer with toBizTypes hands over the old owner\'s contacts, opportunities and contracts of the customer, not other owners\' records', async () => {
  // Customer 3 of the teacher: contact 冯丽, one opportunity and one contract are the teacher's; one more contact is 赵敏's.
  const others = await newContact(3, ZHAOMIN, '钱多多');
  const contacts = async () => (await admin.data<{ list: Array<Owned & { name: string }> }>('GET', '/crm/contact/page-by-customer?pageNo=1&pageSize=50&customerId=3')).list;
  const businesses = async () => (await admin.data<{ list: Owned[] }>('GET', '/crm/business/page-by-customer?pageNo=1&pageSize=50&customerId=3')).list;
  const contracts = async () => (await admin.data<{ list: Owned[] }>('GET', '/crm/contract/page-by-customer?pageNo=1&pageSize=50&customerId=3')).list;
  const teachers = (await contacts()).filter((c) => c.ownerUserId === TEACHER);
  assert.ok(teachers.length > 0 && (await businesses()).length > 0 && (await contracts()).length > 0);

  // A kind that is no linked record is refused before anything moves.
  assert.match(await teacher.refused('PUT', '/crm/customer/transfer', { id: 3, newOwnerUserId: LIWEI, toBizTypes: [3, 1] }), /toBizTypes/);
  assert.equal(await ownerOf('customer', 3), TEACHER);

  await teacher.data('PUT', '/crm/customer/transfer', { id: 3, newOwnerUserId: LIWEI, oldOwnerPermissionLevel: 2, toBizTypes: [3, 4, 5] });
  assert.equal(await ownerOf('customer', 3), LIWEI);
  assert.deepEqual(await team(2, 3), [[TEACHER, 2], [LIWEI, 1]]);
  for (const contact of teachers) {
    assert.equal(await ownerOf('contact', contact.id), LIWEI, contact.name);
    assert.deepEqual(await team(3, contact.id), [[TEACHER, 2], [LIWEI, 1]]);
  }
  for (const business of await businesses()) {
    assert.equal(business.ownerUserId, LIWEI);
    assert.deepEqual(await team(4, business.id), [[TEACHER, 2], [LIWEI, 1]]);
  }
  for (const contract of await contracts()) {
    assert.equal(contract.ownerUserId, LIWEI);
    assert.deepEqual(await team(5, contract.id), [[TEACHER, 2], [LIWEI, 1]]);
  }
  assert.equal(await ownerOf('contact', others), ZHAOMIN);
  assert.deepEqual(await team(3, others), [[ZHAOMIN, 1]]);
  const log = await admin.data<{ list: Array<{ action: string }> }>('GET', `/crm/operate-log/page?bizType=3&bizId=${teachers[0]!.id}`);
  assert.equal(log.list[0]!.action, '将联系人从【陈老师】转移给【李伟】');
});

test('a transfer without toBizTypes leaves the customer\'s contacts, opportunities and contracts with the old owner', async () => {
  // Customer 1 of the teacher has two contacts, one opportunity and one contract of the teacher's.
  await teacher.data('PUT', '/crm/customer/lock', { id: 1, lockStatus: false });
  await teacher.data('PUT', '/crm/customer/transfer', { id: 1, newOwnerUserId: ZHAOMIN });
  assert.equal(await ownerOf('customer', 1), ZHAOMIN);
  assert.deepEqual(await team(2, 1), [[LIWEI, 2], [ZHAOMIN, 1]]);
  for (const kind of ['contact', 'business', 'contract']) {
    const linked = (await admin.data<{ list: Owned[] }>('GET', `/crm/${kind}/page-by-customer?pageNo=1&pageSize=50&customerId=1`)).list;
    assert.ok(linked.length > 0 && linked.every((c) => c.ownerUserId === TEACHER), kind);
  }
});

test('a new member of a customer joins the contacts and opportunities asked for, once', async () => {
  // Customer 4 of the teacher: one contact of the teacher's, one of 赵敏's.
  const own = await newContact(4, TEACHER, '孙立');
  const others = await newContact(4, ZHAOMIN, '马琳');
  await teacher.data('POST', '/crm/permission/create', { bizType: 2, bizId: 4, userId: LIWEI, level: 3, toBizTypes: [3, 4, 5] });
  assert.deepEqual(await team(2, 4), [[TEACHER, 1], [LIWEI, 3]]);
  assert.deepEqual(await team(3, own), [[TEACHER, 1], [LIWEI, 3]]);
  assert.deepEqual(await team(3, others), [[ZHAOMIN, 1]]);
  assert.match(await teacher.refused('POST', '/crm/permission/create', { bizType: 2, bizId: 4, userId: ZHAOMIN, level: 2, toBizTypes: [6] }), /toBizTypes/);
  assert.deepEqual(await team(2, 4), [[TEACHER, 1], [LIWEI, 3]]);
});

test('the teacher claims pool customers within the owned limit; above it the claim is refused and changes nothing', async () => {
  const pool = (await teacher.data<{ list: Owned[] }>('GET', '/crm/customer/page?pageNo=1&pageSize=50&pool=true')).list;
  const owned = (await teacher.data<{ list: Array<Owned & { dealStatus: boolean }> }>('GET', '/crm/customer/page?pageNo=1&pageSize=50&sceneType=1')).list;
  const open = owned.filter((c) => !c.dealStatus).length;
  await admin.data('POST', '/crm/customer-limit-config/create', { type: 1, userIds: [TEACHER], deptIds: [], maxCount: open + 1, dealCountEnabled: false });
  const [first, second, third] = pool;
  assert.match(await teacher.refused('PUT', `/crm/customer/receive?ids=${first!.id},${second!.id}`), new RegExp(`陈老师拥有的客户数已达上限（${open + 1} 个）`));
  assert.deepEqual([await ownerOf('customer', first!.id), await ownerOf('customer', second!.id)], [null, null]);
  await teacher.data('PUT', `/crm/customer/receive?ids=${first!.id}`);
  assert.equal(await ownerOf('customer', first!.id), TEACHER);
  assert.deepEqual(await team(2, first!.id), [[TEACHER, 1]]);
  assert.match(await teacher.refused('PUT', `/crm/customer/receive?ids=${third!.id}`), /已达上限/);
  // The rules are the administrator's: the teacher reads them only.
  assert.match(await teacher.refused('POST', '/crm/customer-limit-config/create', { type: 1, userIds: [TEACHER], deptIds: [], maxCount: 99 }), /crm:customer-limit-config:create/);
});

test('only the clue\'s owner converts it; a write member is refused', async () => {
  const clues = (await teacher.data<{ list: Array<{ id: number; name: string }> }>('GET', '/crm/clue/page?pageNo=1&pageSize=50&sceneType=1&transformStatus=false')).list;
  const clue = clues[0]!;
  await teacher.data('PUT', `/crm/clue/transform?id=${clue.id}`);
  const customers = (await teacher.data<{ list: Array<Owned & { name: string }> }>('GET', `/crm/customer/page?pageNo=1&pageSize=50&sceneType=1&name=${encodeURIComponent(clue.name)}`)).list;
  assert.deepEqual(customers.map((c) => [c.name, c.ownerUserId]), [[clue.name, TEACHER]]);
  // Clue 12 is the administrator's; the teacher writes on it.
  assert.match(await teacher.refused('PUT', '/crm/clue/transform?id=12'), /只有线索的负责人可以转化线索/);
});

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const school = (name: string, username: string) => ({
  name, packageId: 1, contactName: '许老师', contactMobile: '13900001234', accountCount: 80, expireTime: Date.now() + 86_400_000,
  website: 'ks.lzzy.edu.cn', status: 0, username, password: 'lz2025pass', tenantSpecialtyPointsVOList: [],
});

async function signIn(tenantName: string, username: string, password: string) {
  const client = new ServerClient(room.server.url);
  client.tenantId = undefined;
  const reply = await client.call<{ accessToken: string }>('POST', '/system/auth/login', { tenantName, username, password, captchaVerification: '' });
  return { client, reply: reply.envelope };
}

test('a new school\'s first account signs in to that school with the user name and password given', async () => {
  const id = await admin.data<number>('POST', '/system/tenant/create', school('柳州职业技术学校', 'lzadmin'));
  assert.equal(await admin.data('GET', '/system/tenant/get-id-by-name?name=' + encodeURIComponent('柳州职业技术学校')), id);

  const { client, reply } = await signIn('柳州职业技术学校', 'lzadmin', 'lz2025pass');
  assert.equal(reply.code, 0, JSON.stringify(reply));
  client.accessToken = reply.data.accessToken;
  client.tenantId = String(id);
  const info = await client.data<{ user: { nickname: string }; roles: string[] }>('GET', '/system/auth/get-permission-info');
  assert.deepEqual([info.user.nickname, info.roles], ['许老师', ['tenant_admin']]);

  for (const [tenantName, password] of [['柳州职业技术学校', 'wrong'], ['星河职业学校', 'lz2025pass']]) {
    assert.notEqual((await signIn(tenantName!, 'lzadmin', password!)).reply.code, 0, `${tenantName} / ${password}`);
  }
  const stored = await admin.data<Record<string, unknown>>('GET', `/system/tenant/get?id=${id}`);
  assert.equal(stored.password, undefined, 'the password is not kept on the school');
});

test('a school whose first account is refused is not created', async () => {
  const { envelope } = await admin.call('POST', '/system/tenant/create', school('钦州港务职业学校', 'teacher'));
  assert.equal(envelope.msg, '用户账号已经存在');
  const page = await admin.data<{ total: number }>('GET', '/system/tenant/page?pageNo=1&pageSize=10&name=' + encodeURIComponent('钦州港务'));
  assert.equal(page.total, 0);
  assert.notEqual((await signIn('钦州港务职业学校', 'teacher', 'lz2025pass')).reply.code, 0);
});

test('a staff user made on the user page signs in with the given password and the rights of the menus their role holds', async () => {
  const roleId = await admin.data<number>('POST', '/system/role/create', { name: '考务教师', code: 'exam_staff', sort: 9, status: 0, remark: '' });
  await admin.data('POST', '/system/permission/assign-role-menu', { roleId, menuIds: [6, 601, 611, 612] });
  const userId = await admin.data<number>('POST', '/system/user/create', {
    username: 'kaowu1', nickname: '考务老师', password: 'kw2026ok', deptId: 103, postIds: [], status: 0,
  });
  await admin.data('POST', '/system/permission/assign-user-role', { userId, roleIds: [roleId] });
  const created = await admin.data<Record<string, unknown>>('GET', `/system/user/get?id=${userId}`);
  assert.equal('password' in created, false, 'the password is kept apart from the user record');

  const { client, reply } = await signIn('星河职业学校', 'kaowu1', 'kw2026ok');
  assert.equal(reply.code, 0, JSON.stringify(reply));
  client.accessToken = reply.data.accessToken;
  client.tenantId = '1';
  const info = await client.data<{ permissions: string[]; roles: string[]; menus: Array<{ name: string; children?: Array<{ name: string }> }> }>('GET', '/system/auth/get-permission-info');
  assert.deepEqual(info.roles, ['exam_staff']);
  assert.deepEqual([...info.permissions].sort(), ['exam:task:query', 'system:sms-channel:create', 'system:sms-channel:update']);
  const exams = info.menus.find((menu) => menu.name === '考试管理');
  assert.deepEqual(exams?.children?.map((page) => page.name), ['正式考试任务', '高考模式任务', '练习任务']);
  assert.equal((await client.call('GET', '/system/user/page?pageNo=1&pageSize=10')).envelope.code, 403);

  // Wrong or empty passwords, a disabled user: refused. A reset password replaces the first.
  for (const password of ['wrong', '']) assert.notEqual((await signIn('星河职业学校', 'kaowu1', password)).reply.code, 0, password);
  await admin.data('PUT', '/system/user/update-password', { id: userId, password: 'kw2027ok' });
  assert.notEqual((await signIn('星河职业学校', 'kaowu1', 'kw2026ok')).reply.code, 0);
  assert.equal((await signIn('星河职业学校', 'kaowu1', 'kw2027ok')).reply.code, 0);
  await admin.data('PUT', '/system/user/update-status', { id: userId, status: 1 });
  assert.notEqual((await signIn('星河职业学校', 'kaowu1', 'kw2027ok')).reply.code, 0);
  // A user made without a password of the allowed length is refused.
  const short = await admin.call('POST', '/system/user/create', { username: 'kaowu2', nickname: '考务二', password: 'a1', deptId: 103, postIds: [], status: 0 });
  assert.equal(short.envelope.msg, '密码长度为 4-16 位');
});

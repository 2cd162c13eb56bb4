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

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

let room: ExamRoom;
before(async () => {
  room = await startRoom();
});
after(() => room.stop());

test('a call without a live token is answered HTTP 200 with envelope code 401', async () => {
  const client = new ServerClient(room.server.url);
  const { status, envelope } = await client.call('GET', '/system/auth/get-permission-info');
  assert.equal(status, 200);
  assert.equal(envelope.code, 401);
  client.accessToken = 'not-a-token';
  assert.equal((await client.call('GET', '/exam/white/getAppWhiteList')).envelope.code, 401);
});

test('sign-in checks the fields of each login mode', async () => {
  const cases: Array<[string, Record<string, string>, boolean]> = [
    ['1', { username: '2024002', nickname: '李四' }, true],
    ['1', { username: '2024002', nickname: '张三' }, false],
    ['2', { username: '2024002', password: '123456' }, true],
    ['2', { username: '2024002', password: 'wrong' }, false],
    ['4', { username: '110101200502022345', password: '123456' }, true],
    ['4', { username: '2024002', password: '123456' }, false],
    ['3', { username: '2024002' }, true],
    ['3', { username: '2099999' }, false],
  ];
  for (const [mode, form, succeeds] of cases) {
    room.server.settings.loginMode = mode;
    const client = new ServerClient(room.server.url);
    assert.deepEqual((await client.data<{ value: string }>('GET', '/system/auth/login_config')).value, mode);
    const { envelope } = await client.call<{ accessToken?: string }>('POST', '/system/auth/login', { tenantName: '星河职业学校', userType: '2', ...form });
    assert.equal(envelope.code === 0, succeeds, `mode ${mode} ${JSON.stringify(form)}: ${JSON.stringify(envelope)}`);
    if (succeeds) assert.match(envelope.data.accessToken ?? '', /^[0-9a-f]{32}$/);
  }
  room.server.settings.loginMode = '2';
});

test('the tenant header must name the token’s school', async () => {
  const client = new ServerClient(room.server.url);
  await client.login();
  assert.equal((await client.call('GET', '/exam/white/getAppWhiteList')).envelope.code, 0);
  client.tenantId = undefined;
  assert.equal((await client.call('GET', '/exam/white/getAppWhiteList')).envelope.code, 400);
  client.tenantId = '2';
  assert.equal((await client.call('GET', '/exam/white/getAppWhiteList')).envelope.code, 403);
});

test('sign-in data: tenant look-ups, permission info with the home menu, dictionaries', async () => {
  const client = new ServerClient(room.server.url);
  client.tenantId = undefined;
  assert.equal(await client.data('GET', `/system/tenant/get-id-by-name?name=${encodeURIComponent('星河职业学校')}`), 1);
  assert.equal((await client.data<{ name: string }>('GET', '/system/tenant/get-by-website?website=127.0.0.1')).name, '星河职业学校');
  assert.notEqual((await client.call('GET', '/system/tenant/get-id-by-name?name=nowhere')).envelope.code, 0);
  client.tenantId = '1';
  const userId = await client.login();
  const info = await client.data<{ user: { id: number }; menus: Array<{ children: Array<{ id: number }> }> }>('GET', '/system/auth/get-permission-info');
  assert.equal(info.user.id, userId);
  assert.deepEqual(info.menus[0]!.children.map((m) => m.id), [5016, 5017, 5022, 5023, 5024]);
  const dicts = await client.data<Array<{ dictType: string }>>('GET', '/system/dict-data/simple-list');
  assert.ok(dicts.some((d) => d.dictType === 'common_status'));
});

test('refresh gives a new access token once the old one lapsed; bad refresh tokens are named', async () => {
  const client = new ServerClient(room.server.url);
  const userId = await client.login();
  const oldAccess = client.accessToken;
  room.server.sessions.expireAccess(userId);
  assert.equal((await client.call('GET', '/exam/white/getAppWhiteList')).envelope.code, 401);

  const pair = await client.data<{ accessToken: string; refreshToken: string }>('POST', `/system/auth/refresh-token?refreshToken=${client.refreshToken}`);
  assert.notEqual(pair.accessToken, oldAccess);
  client.accessToken = pair.accessToken;
  assert.equal((await client.call('GET', '/exam/white/getAppWhiteList')).envelope.code, 0);

  client.accessToken = oldAccess;
  assert.equal((await client.call('GET', '/exam/white/getAppWhiteList')).envelope.code, 401, 'the replaced token no longer works');

  assert.equal((await client.call('POST', '/system/auth/refresh-token?refreshToken=nonsense')).envelope.msg, '无效的刷新令牌');
  room.server.sessions.expireRefresh(userId);
  assert.equal((await client.call('POST', `/system/auth/refresh-token?refreshToken=${pair.refreshToken}`)).envelope.msg, '刷新令牌已过期');
});

test('a second sign-in is refused with 900001 when single sessions are on, until forced out', async () => {
  room.server.settings.singleSession = true;
  try {
    const first = new ServerClient(room.server.url);
    await first.login('2024003', '654321');
    const second = new ServerClient(room.server.url);
    const refused = await second.call('POST', '/system/auth/login', { tenantName: '星河职业学校', username: '2024003', password: '654321' });
    assert.equal(refused.envelope.code, 900001);
    const wrong = await second.call<string>('POST', '/system/auth/refreshLogout', { loginOutPassword: 'nope', username: '2024003' });
    assert.notEqual(wrong.envelope.code, 0);
    await second.data('POST', '/system/auth/refreshLogout', { loginOutPassword: 'admin123', username: '2024003' });
    await second.login('2024003', '654321');
    assert.equal((await first.call('GET', '/exam/white/getAppWhiteList')).envelope.code, 401, 'the forced-out session is gone');
  } finally {
    room.server.settings.singleSession = false;
  }
});

test('CORS: the app origin passes preflights with the client headers; others are refused', async () => {
  const preflight = (origin: string, headers: string) =>
    fetch(`${room.server.url}/admin-api/exam/task/stulist`, {
      method: 'OPTIONS',
      headers: { Origin: origin, 'Access-Control-Request-Method': 'GET', 'Access-Control-Request-Headers': headers },
    });
  const allowed = await preflight('app://localhost', 'authorization,tenant-id,content-type,cache-control,pragma');
  assert.equal(allowed.status, 204);
  assert.equal(allowed.headers.get('access-control-allow-origin'), 'app://localhost');
  assert.equal(allowed.headers.get('access-control-allow-credentials'), 'true', 'credentialed uploads pass');
  assert.equal((await preflight('http://evil.example', 'authorization')).status, 403);
  assert.equal((await preflight('app://localhost', 'x-secret')).status, 403);
  const simple = await fetch(`${room.server.url}/admin-api/system/auth/login_config`, { headers: { Origin: 'app://localhost' } });
  assert.equal(simple.headers.get('access-control-allow-origin'), 'app://localhost');
  assert.equal(simple.headers.get('access-control-allow-credentials'), 'true');
  const foreign = await fetch(`${room.server.url}/admin-api/system/auth/login_config`, { headers: { Origin: 'http://evil.example' } });
  assert.equal(foreign.headers.get('access-control-allow-credentials'), null, 'nothing for a foreign origin');
});

import assert from 'node:assert/strict';
import { createCipheriv } from 'node:crypto';
import { after, before, beforeEach, test } from 'node:test';
import { aesDecrypt } from '../src/console/captcha/aes.js';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

const KEY = 'KestrovaCaptcha1';

/** AES-ECB/PKCS#7 of the UTF-8 text, Base64, as the sign-in page's crypto library makes it. */
function encrypt(plain: string, key = KEY): string {
  const cipher = createCipheriv('aes-128-ecb', Buffer.from(key, 'utf8'), null);
  return Buffer.concat([cipher.update(plain, 'utf8'), cipher.final()]).toString('base64');
}

interface CaptchaReply {
  repCode: string;
  repMsg: string | null;
  repData: { token: string; secretKey: string; originalImageBase64: string; jigsawImageBase64?: string; wordList?: string[] } | null;
}

let room: ExamRoom;
before(async () => {
  room = await startRoom();
});
after(() => room.stop());
beforeEach(() => {
  Object.assign(room.server.state.console.settings, { captchaEnabled: false, captchaSecretKey: KEY });
});

async function captcha(path: 'get' | 'check', body: unknown): Promise<CaptchaReply> {
  const response = await fetch(`${room.server.url}/admin-api/system/captcha/${path}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'tenant-id': '1' },
    body: JSON.stringify(body),
  });
  return (await response.json()) as CaptchaReply;
}

const solution = (token: string) => room.server.state.console.captcha.solution(token)!;
const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47]);

test('the key decrypts what the client library encrypted (known answer)', () => {
  assert.equal(aesDecrypt('oOJ7IeOr7OCB6Ox6bNZbZQ==', KEY), '{"x":120,"y":5}');
  assert.equal(aesDecrypt('oOJ7IeOr7OCB6Ox6bNZbZQ==', 'AnotherKey123456'), undefined);
});

test('block puzzle: pictures in Base64, a correct encrypted answer passes, a wrong one fails and ends the captcha', async () => {
  const issued = await captcha('get', { captchaType: 'blockPuzzle' });
  assert.equal(issued.repCode, '0000');
  const { token, secretKey, originalImageBase64, jigsawImageBase64 } = issued.repData!;
  assert.equal(secretKey, KEY);
  assert.deepEqual([Buffer.from(originalImageBase64, 'base64').subarray(0, 4), Buffer.from(jigsawImageBase64!, 'base64').subarray(0, 4)], [PNG, PNG]);
  const { x } = solution(token) as { x: number };
  const passed = await captcha('check', { captchaType: 'blockPuzzle', token, pointJson: encrypt(JSON.stringify({ x: x + 4.5, y: 5 })) });
  assert.deepEqual([passed.repCode, passed.repData?.token], ['0000', token]);

  const second = (await captcha('get', { captchaType: 'blockPuzzle' })).repData!;
  const gap = (solution(second.token) as { x: number }).x;
  const wrong = await captcha('check', { captchaType: 'blockPuzzle', token: second.token, pointJson: encrypt(JSON.stringify({ x: gap + 40, y: 5 })) });
  assert.deepEqual([wrong.repCode, wrong.repMsg], ['6111', '验证失败']);
  const again = await captcha('check', { captchaType: 'blockPuzzle', token: second.token, pointJson: encrypt(JSON.stringify({ x: gap, y: 5 })) });
  assert.deepEqual([again.repCode, again.repMsg], ['6110', '验证码已失效，请重新获取'], 'a failed captcha cannot be retried');
});

test('an answer encrypted with another key, or sent plain while a key is set, fails', async () => {
  for (const make of [(plain: string) => encrypt(plain, 'AnotherKey123456'), (plain: string) => plain]) {
    const { token } = (await captcha('get', { captchaType: 'blockPuzzle' })).repData!;
    const answer = JSON.stringify(solution(token));
    assert.equal((await captcha('check', { captchaType: 'blockPuzzle', token, pointJson: make(answer) })).repCode, '6111');
  }
});

test('click word: three words to click, answered in order within the tolerance; out of order fails', async () => {
  const issued = (await captcha('get', { captchaType: 'clickWord' })).repData!;
  assert.equal(issued.wordList!.length, 3);
  const points = solution(issued.token) as Array<{ x: number; y: number }>;
  const near = points.map((p) => ({ x: p.x + 10, y: p.y - 10 }));
  assert.equal((await captcha('check', { captchaType: 'clickWord', token: issued.token, pointJson: encrypt(JSON.stringify(near)) })).repCode, '0000');

  const other = (await captcha('get', { captchaType: 'clickWord' })).repData!;
  const reversed = [...(solution(other.token) as Array<{ x: number; y: number }>)].reverse();
  assert.equal((await captcha('check', { captchaType: 'clickWord', token: other.token, pointJson: encrypt(JSON.stringify(reversed)) })).repCode, '6111');
});

test('without a key the answer travels plain', async () => {
  room.server.state.console.settings.captchaSecretKey = '';
  const issued = (await captcha('get', { captchaType: 'blockPuzzle' })).repData!;
  assert.equal(issued.secretKey, '');
  assert.equal((await captcha('check', { captchaType: 'blockPuzzle', token: issued.token, pointJson: JSON.stringify(solution(issued.token)) })).repCode, '0000');
});

test('with the captcha on, sign-in needs the proof AES(token---answer) of a passed captcha, once', async () => {
  room.server.state.console.settings.captchaEnabled = true;
  const client = new ServerClient(room.server.url);
  const login = (captchaVerification: string) =>
    client.call('POST', '/system/auth/login', { tenantName: '星河职业学校', username: 'admin', password: 'admin123', captchaVerification });
  assert.deepEqual((await login('')).envelope.msg, '请先完成安全验证');

  const { token } = (await captcha('get', { captchaType: 'blockPuzzle' })).repData!;
  const answer = JSON.stringify(solution(token));
  const unpassed = await login(encrypt(`${token}---${answer}`));
  assert.deepEqual([unpassed.envelope.code, unpassed.envelope.msg], [400, '验证码不正确，请重新验证'], 'the captcha was never checked');

  const { token: second } = (await captcha('get', { captchaType: 'blockPuzzle' })).repData!;
  const secondAnswer = JSON.stringify(solution(second));
  assert.equal((await captcha('check', { captchaType: 'blockPuzzle', token: second, pointJson: encrypt(secondAnswer) })).repCode, '0000');
  const signedIn = await login(encrypt(`${second}---${secondAnswer}`));
  assert.equal(signedIn.envelope.code, 0);
  const reused = await login(encrypt(`${second}---${secondAnswer}`));
  assert.deepEqual([reused.envelope.code, reused.envelope.msg], [400, '验证码已失效，请重新获取']);
});

test('SMS sign-in and password reset by SMS: the code from the outbox works once', async () => {
  const client = new ServerClient(room.server.url);
  const unknown = await client.call('POST', '/system/auth/send-sms-code', { mobile: '13900000000', scene: 21 });
  assert.deepEqual([unknown.envelope.code, unknown.envelope.msg], [404, '该手机号未注册']);
  const malformed = await client.call('POST', '/system/auth/send-sms-code', { mobile: '1|800000002', scene: 21 });
  assert.deepEqual([malformed.envelope.code, malformed.envelope.msg], [400, '手机号格式不正确']);

  assert.equal(await client.data('POST', '/system/auth/send-sms-code', { mobile: '13800000002', scene: 21 }), true);
  const { code } = room.server.state.console.sms.outbox.at(-1)!;
  const wrong = await client.call('POST', '/system/auth/sms-login', { mobile: '13800000002', code: code === '0000' ? '1111' : '0000' });
  assert.deepEqual([wrong.envelope.code, wrong.envelope.msg], [400, '验证码不正确或已过期']);
  const tokens = await client.data<{ userId: number; accessToken: string }>('POST', '/system/auth/sms-login', { mobile: '13800000002', code });
  assert.equal(tokens.userId, 2);
  assert.equal((await client.call('POST', '/system/auth/sms-login', { mobile: '13800000002', code })).envelope.code, 400, 'used up');

  await client.data('POST', '/system/auth/send-sms-code', { mobile: '13800000003', scene: 23, tenantName: '星河职业学校' });
  const reset = room.server.state.console.sms.outbox.at(-1)!;
  assert.equal(await client.data('POST', '/system/auth/reset-password', { tenantName: '星河职业学校', mobile: '13800000003', password: 'newpass', code: reset.code }), true);
  assert.equal((await client.call('POST', '/system/auth/login', { tenantName: '星河职业学校', username: 'viewer', password: 'viewer123' })).envelope.code, 1002000000);
  assert.equal(await client.login('viewer', 'newpass'), 3);
});

test('registration makes an account without console rights and signs it in', async () => {
  const client = new ServerClient(room.server.url);
  const form = { tenantName: '星河职业学校', username: 'newcomer', nickname: '新同事', password: 'abc12345', captchaVerification: '' };
  const cases: Array<[Record<string, unknown>, string]> = [
    [{ username: 'abc' }, '用户账号长度必须介于 4 和 30 之间'],
    [{ password: 'a<b>c1' }, '密码不能包含非法字符：< > " \' \\ |'],
    [{ username: 'admin' }, '用户账号已经存在'],
  ];
  for (const [change, msg] of cases) assert.equal((await client.call('POST', '/system/auth/register', { ...form, ...change })).envelope.msg, msg);
  const tokens = await client.data<{ userId: number; accessToken: string }>('POST', '/system/auth/register', form);
  client.accessToken = tokens.accessToken;
  const info = await client.data<{ permissions: string[]; roles: string[]; menus: Array<{ path: string }> }>('GET', '/system/auth/get-permission-info');
  assert.deepEqual(info.permissions, []);
  assert.deepEqual(info.roles, ['common']);
  assert.ok(!info.menus.some((m) => m.path === '/system'));
  assert.equal(await new ServerClient(room.server.url).login('newcomer', 'abc12345'), tokens.userId);
});

test('social sign-in: the platform page sends back a code; unbound it is refused, the password sign-in binds it', async () => {
  const client = new ServerClient(room.server.url);
  const redirectUri = 'http://127.0.0.1:5173/sign-in/social-login?type=20&redirect=/system/post';
  const refused = await client.call('GET', `/system/auth/social-auth-redirect?type=20&redirectUri=${encodeURIComponent('https://evil.example/x')}`);
  assert.equal(refused.envelope.code, 400);
  const address = await client.data<string>('GET', `/system/auth/social-auth-redirect?type=20&redirectUri=${encodeURIComponent(redirectUri)}`);
  const back = async () => {
    const response = await fetch(address, { redirect: 'manual' });
    assert.equal(response.status, 302);
    const location = new URL(response.headers.get('location')!);
    assert.equal(`${location.origin}${location.pathname}`, 'http://127.0.0.1:5173/sign-in/social-login');
    return { code: location.searchParams.get('code')!, state: location.searchParams.get('state')! };
  };
  const first = await back();
  const unbound = await client.call('POST', '/system/auth/social-login', { type: 20, ...first });
  assert.deepEqual([unbound.envelope.code, unbound.envelope.msg], [404, '该社交账号尚未绑定用户，请先登录后绑定']);
  const bound = await client.data<{ userId: number }>('POST', '/system/auth/login', {
    tenantName: '星河职业学校', username: 'teacher', password: 'teacher123', socialType: 20, socialCode: first.code, socialState: first.state,
  });
  assert.equal(bound.userId, 2);
  assert.equal((await client.call('POST', '/system/auth/social-login', { type: 20, ...first })).envelope.code, 400, 'a code works once');
  const second = await back();
  assert.equal((await client.data<{ userId: number }>('POST', '/system/auth/social-login', { type: 20, ...second })).userId, 2);
  assert.equal((await client.call('POST', '/system/auth/social-login', { type: 20, code: 'forged', state: second.state })).envelope.code, 400);
});

test('OAuth2: the client and its scopes, approval with a code, refusal, and auto-approval of approved scopes', async () => {
  const client = new ServerClient(room.server.url);
  await client.login('admin', 'admin123');
  const info = await client.data<{ client: { name: string }; scopes: Array<{ key: string; value: boolean }> }>('GET', '/system/oauth2/authorize?clientId=xinghe-portal');
  assert.deepEqual(info, { client: { name: '星河教学门户', logo: '' }, scopes: [{ key: 'student.read', value: false }, { key: 'student.write', value: false }] });
  const authorize = (params: Record<string, string>) => client.data<string | null>('POST', `/system/oauth2/authorize?${new URLSearchParams({ response_type: 'code', client_id: 'xinghe-portal', redirect_uri: 'http://127.0.0.1:9000/cb', state: 's1', ...params })}`);
  assert.equal(await authorize({ auto_approve: 'true', scope: JSON.stringify({ 'student.read': true }) }), null, 'nothing approved yet: the page asks');
  const denied = new URL((await authorize({ auto_approve: 'false', scope: JSON.stringify({ 'student.read': false }) }))!);
  assert.equal(denied.searchParams.get('error'), 'access_denied');
  const granted = new URL((await authorize({ auto_approve: 'false', scope: JSON.stringify({ 'student.read': true, 'student.write': false }) }))!);
  assert.deepEqual([granted.searchParams.get('state'), granted.searchParams.get('code')?.length], ['s1', 32]);
  const auto = new URL((await authorize({ auto_approve: 'true', scope: JSON.stringify({ 'student.read': true }) }))!);
  assert.ok(auto.searchParams.get('code'));
  const elsewhere = await client.call('POST', `/system/oauth2/authorize?${new URLSearchParams({ response_type: 'code', client_id: 'xinghe-portal', redirect_uri: 'https://evil.example/cb', auto_approve: 'false', scope: '{}' })}`);
  assert.equal(elsewhere.envelope.code, 400);
});

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom, type Envelope } from './helpers.js';

let room: ExamRoom;
let teacher: ServerClient;
before(async () => {
  room = await startRoom();
  teacher = new ServerClient(room.server.url);
  await teacher.login('teacher', 'teacher123');
});
after(() => room.stop());

async function upload(client: ServerClient, path: string, field: string, name: string, type: string, data: Buffer): Promise<Envelope<string>> {
  const form = new FormData();
  form.append(field, new Blob([new Uint8Array(data)], { type }), name);
  const response = await fetch(`${room.server.url}/admin-api${path}`, { method: 'POST', headers: client.headers(), body: form });
  return (await response.json()) as Envelope<string>;
}

interface Profile {
  username: string;
  nickname: string;
  mobile: string;
  email: string;
  sex: number;
  avatar: string;
  dept: { name: string } | null;
  posts: Array<{ name: string }>;
  roles: Array<{ name: string }>;
  socialUsers: Array<{ type: number; openid: string }>;
}

test('upload round trip: the address serves the same bytes; an oversize file is refused with a message', async () => {
  const bytes = Buffer.from('第一行\nsecond line\n', 'utf8');
  const reply = await upload(teacher, '/infra/file/upload', 'file', '说明.txt', 'text/plain', bytes);
  assert.equal(reply.code, 0);
  assert.ok(reply.data.startsWith(`${room.server.url}/`), reply.data);
  const fetched = await fetch(reply.data);
  assert.deepEqual(Buffer.from(await fetched.arrayBuffer()), bytes);
  assert.match(fetched.headers.get('content-disposition') ?? '', /^attachment;/, 'text is offered as a download, not shown');

  room.server.state.console.settings.uploadLimitBytes = 1024;
  try {
    const big = await upload(teacher, '/infra/file/upload', 'file', 'big.png', 'image/png', Buffer.alloc(1025));
    assert.deepEqual([big.code, big.msg], [413, '文件大小不能超过 1 KB（收到 1025 字节）']);
  } finally {
    room.server.state.console.settings.uploadLimitBytes = 20 * 1024 * 1024;
  }
  const anonymous = await upload(new ServerClient(room.server.url), '/infra/file/upload', 'file', 'a.txt', 'text/plain', bytes);
  assert.equal(anonymous.code, 401);
  const noFile = await upload(teacher, '/infra/file/upload', 'other', 'a.txt', 'text/plain', bytes);
  assert.deepEqual([noFile.code, noFile.msg], [400, '缺少上传文件 file']);
});

test('profile: the user card with department, posts and roles; an update is checked and kept', async () => {
  const profile = await teacher.data<Profile>('GET', '/system/user/profile/get');
  assert.deepEqual(
    [profile.username, profile.nickname, profile.dept?.name, profile.posts.map((p) => p.name), profile.roles.map((r) => r.name)],
    ['teacher', '陈老师', '计算机应用教研室', ['教研室主任', '专业教师'], ['教师']],
  );
  const cases: Array<[Record<string, unknown>, number, string]> = [
    [{ mobile: '1|800000009' }, 400, '请输入正确的手机号码'],
    [{ mobile: '1380000000' }, 400, '请输入正确的手机号码'],
    [{ mobile: '13800000001' }, 409, '手机号已经存在'],
    [{ email: 'no-at-sign' }, 400, '请输入正确的邮箱地址'],
    [{ nickname: '  ' }, 400, '用户昵称不能为空'],
    [{ sex: 0 }, 400, '用户性别的取值无效：0（可选 1、2）'],
  ];
  for (const [change, code, msg] of cases) {
    const { envelope } = await teacher.call('PUT', '/system/user/profile/update', { nickname: '陈老师', mobile: '13800000002', email: 'chen@xinghe.edu.cn', sex: 2, ...change });
    assert.deepEqual([envelope.code, envelope.msg], [code, msg], JSON.stringify(change));
  }
  assert.equal(await teacher.data('PUT', '/system/user/profile/update', { nickname: '陈静', mobile: '13912345678', email: 'chenjing@xinghe.edu.cn', sex: 2 }), true);
  const changed = await teacher.data<Profile>('GET', '/system/user/profile/get');
  assert.deepEqual([changed.nickname, changed.mobile, changed.email], ['陈静', '13912345678', 'chenjing@xinghe.edu.cn']);
  const info = await teacher.data<{ user: { nickname: string } }>('GET', '/system/auth/get-permission-info');
  assert.equal(info.user.nickname, '陈静');
});

test('password change needs the old password; the new one signs in', async () => {
  const viewer = new ServerClient(room.server.url);
  await viewer.login('viewer', 'viewer123');
  const wrong = await viewer.call('PUT', '/system/user/profile/update-password', { oldPassword: 'nope', newPassword: 'viewer456' });
  assert.deepEqual([wrong.envelope.code, wrong.envelope.msg], [400, '旧密码不正确']);
  const short = await viewer.call('PUT', '/system/user/profile/update-password', { oldPassword: 'viewer123', newPassword: '12345' });
  assert.equal(short.envelope.msg, '新密码长度在 6 到 20 个字符');
  assert.equal(await viewer.data('PUT', '/system/user/profile/update-password', { oldPassword: 'viewer123', newPassword: 'viewer456' }), true);
  assert.equal(await new ServerClient(room.server.url).login('viewer', 'viewer456'), 3);
});

test('avatar upload: a picture becomes the avatar of profile and permission info; other files are refused', async () => {
  const png = Buffer.from('89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d4944415478da6364f8ffbf1e000502027f3f3c8a2d0000000049454e44ae426082', 'hex');
  const reply = await upload(teacher, '/system/user/profile/update-avatar', 'avatarFile', 'me.png', 'image/png', png);
  assert.equal(reply.code, 0);
  assert.deepEqual(Buffer.from(await (await fetch(reply.data)).arrayBuffer()), png);
  assert.equal((await teacher.data<Profile>('GET', '/system/user/profile/get')).avatar, reply.data);
  assert.equal((await teacher.data<{ user: { avatar: string } }>('GET', '/system/auth/get-permission-info')).user.avatar, reply.data);
  const text = await upload(teacher, '/system/user/profile/update-avatar', 'avatarFile', 'me.html', 'text/html', Buffer.from('<script>1</script>'));
  assert.deepEqual([text.code, text.msg], [400, '头像必须是图片文件']);
});

test('social accounts: bind with the code the platform sent back, once; unbind needs the bound openid', async () => {
  const redirectUri = 'http://127.0.0.1:5173/user/profile?type=30';
  const address = await teacher.data<string>('GET', `/system/auth/social-auth-redirect?type=30&redirectUri=${encodeURIComponent(redirectUri)}`);
  const location = new URL((await fetch(address, { redirect: 'manual' })).headers.get('location')!);
  const code = location.searchParams.get('code')!;
  const state = location.searchParams.get('state')!;
  assert.equal(location.searchParams.get('type'), '30');
  assert.equal(await teacher.data('POST', '/system/social-user/bind', { type: 30, code, state }), true);
  const twice = await teacher.call('POST', '/system/social-user/bind', { type: 30, code, state });
  assert.deepEqual([twice.envelope.code, twice.envelope.msg], [400, '社交授权码无效或已使用，请重新授权']);
  const { socialUsers } = await teacher.data<Profile>('GET', '/system/user/profile/get');
  assert.deepEqual(socialUsers, [{ type: 30, openid: 'wechat_enterprise-user-0001' }]);

  const stranger = await teacher.call('DELETE', '/system/social-user/unbind', { type: 30, openid: 'someone-else' });
  assert.deepEqual([stranger.envelope.code, stranger.envelope.msg], [404, '该社交账号未绑定']);
  assert.equal(await teacher.data('DELETE', '/system/social-user/unbind', { type: 30, openid: 'wechat_enterprise-user-0001' }), true);
  assert.deepEqual((await teacher.data<Profile>('GET', '/system/user/profile/get')).socialUsers, []);
});

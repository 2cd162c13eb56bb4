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

interface Page<T> {
  list: T[];
  total: number;
}
type Row = Record<string, unknown> & { id: number };

test('a test send fills the template, the receiver finds it unread in the inbox and marks it read', async () => {
  const templateId = await admin.data<number>('POST', '/system/notify-template/create', {
    name: '补考通知', code: 'makeup_exam', nickname: '教务处', content: '{name} 同学，{course} 补考安排已发布', type: 2, status: 0,
  });
  const template = await admin.data<Row>('GET', `/system/notify-template/get?id=${templateId}`);
  assert.deepEqual(template.params, ['name', 'course']);
  const missing = await admin.call('POST', '/system/notify-template/send-notify', { templateCode: 'makeup_exam', userType: 2, userId: 3, templateParams: { name: '张三' } });
  assert.equal(missing.envelope.code, 400);

  const messageId = await admin.data<number>('POST', '/system/notify-template/send-notify', {
    templateCode: 'makeup_exam', userType: 2, userId: 3, templateParams: { name: '张三', course: '网络基础' },
  });
  const viewer = new ServerClient(room.server.url);
  await viewer.login('viewer', 'viewer123');
  const unread = await viewer.data<Page<Row>>('GET', '/system/notify-message/my-page?pageNo=1&pageSize=10&readStatus=false');
  assert.deepEqual(unread.list.map((m) => [m.id, m.templateContent]), [[messageId, '张三 同学，网络基础 补考安排已发布']]);

  // Another user's ids change nothing of theirs; the receiver's own ids are marked.
  await admin.data('PUT', `/system/notify-message/update-read?ids=${messageId}`);
  assert.equal((await viewer.data<Page<Row>>('GET', '/system/notify-message/my-page?pageNo=1&pageSize=10&readStatus=false')).total, 1);
  await viewer.data('PUT', `/system/notify-message/update-read?ids=${messageId}&ids=${messageId}`);
  assert.equal((await viewer.data<Page<Row>>('GET', '/system/notify-message/my-page?pageNo=1&pageSize=10&readStatus=false')).total, 0);
});

test('update-read takes repeated ids; update-all-read reads the rest', async () => {
  const page = () => admin.data<Page<Row>>('GET', '/system/notify-message/my-page?pageNo=1&pageSize=100&readStatus=false');
  const first = await page();
  assert.ok(first.total > 10, `unread messages for several pages, got ${first.total}`);
  const [a, b] = first.list;
  await admin.data('PUT', `/system/notify-message/update-read?ids=${a!.id}&ids=${b!.id}`);
  assert.equal((await page()).total, first.total - 2);
  await admin.data('PUT', '/system/notify-message/update-all-read');
  assert.equal((await page()).total, 0);
});

test('the token list holds the live sessions; a forced sign-out ends exactly that session', async () => {
  const teacher = new ServerClient(room.server.url);
  await teacher.login('teacher', 'teacher123');
  const tokens = await admin.data<Page<Row>>('GET', '/system/oauth2-token/page?pageNo=1&pageSize=100&userId=2');
  const row = tokens.list.find((t) => t.accessToken === teacher.accessToken);
  assert.ok(row, 'the teacher\'s token is listed');
  assert.deepEqual([row.userType, row.clientId], [2, 'default']);
  await admin.data('DELETE', `/system/oauth2-token/delete?accessToken=${encodeURIComponent(String(row.accessToken))}`);
  assert.equal((await teacher.call('GET', '/system/notice/page?pageNo=1&pageSize=10')).envelope.code, 401);
  assert.equal((await admin.call('DELETE', `/system/oauth2-token/delete?accessToken=${String(row.accessToken)}`)).envelope.code, 404);
  assert.equal((await admin.call('GET', '/system/notice/page?pageNo=1&pageSize=10')).envelope.code, 0);
});

test('the area of an address: a known block, an unknown one and a malformed text', async () => {
  const cases: Array<[string, number, unknown]> = [
    ['183.62.15.7', 0, '中国 广东省 深圳市 南山区'],
    ['8.8.8.8', 0, '未知'],
    ['1.2.3', 400, null],
  ];
  for (const [ip, code, data] of cases) {
    const { envelope } = await admin.call('GET', `/system/area/get-by-ip?ip=${encodeURIComponent(ip)}`);
    assert.deepEqual([envelope.code, envelope.data], [code, data], ip);
  }
});

test('SMS: a template keeps its channel code; a test send and a sign-in code leave log rows', async () => {
  const id = await admin.data<number>('POST', '/system/sms-template/create', {
    type: 2, status: 0, code: 'room-change', name: '考场变更', content: '{name}同学，考场改为{room}', apiTemplateId: 'SMS_9', channelId: 2,
  });
  const template = await admin.data<Row>('GET', `/system/sms-template/get?id=${id}`);
  assert.deepEqual([template.params, template.channelCode], [['name', 'room'], 'TENCENT']);
  const bad = await admin.call('POST', '/system/sms-template/send-sms', { mobile: '12345', templateCode: 'room-change', templateParams: { name: 'a', room: 'b' } });
  assert.equal(bad.envelope.code, 400);
  const logId = await admin.data<number>('POST', '/system/sms-template/send-sms', {
    mobile: '13912345678', templateCode: 'room-change', templateParams: { name: '王芳', room: '5 号机房' },
  });
  const logs = await admin.data<Page<Row>>('GET', '/system/sms-log/page?pageNo=1&pageSize=100&mobile=13912345678');
  assert.equal(logs.list.find((l) => l.id === logId)?.templateContent, '王芳同学，考场改为5 号机房');

  await admin.data('POST', '/system/auth/send-sms-code', { mobile: '13800000002', scene: 21 });
  const code = room.server.state.console.sms.outbox.at(-1)!.code;
  const signIn = await admin.data<Page<Row>>('GET', '/system/sms-log/page?pageNo=1&pageSize=10&mobile=13800000002');
  assert.equal(signIn.list[0]?.templateCode, 'user-sms-login');
  assert.match(String(signIn.list[0]?.templateContent), new RegExp(code));
});

test('mail: a test send needs every parameter and a valid address, and is logged with the account', async () => {
  const send = (body: Record<string, unknown>) => admin.call<number>('POST', '/system/mail-template/send-mail', { templateCode: 'score-report', ...body });
  assert.equal((await send({ mail: 'x@y.cn', templateParams: { name: '王芳' } })).envelope.code, 400);
  assert.equal((await send({ mail: 'not-mail', templateParams: { name: '王芳', term: '一' } })).envelope.code, 400);
  const { envelope } = await send({ mail: 'wf@xinghe.edu.cn', templateParams: { name: '王芳', term: '第一学期' } });
  const log = await admin.data<Row>('GET', `/system/mail-log/get?id=${envelope.data}`);
  assert.deepEqual([log.toMail, log.fromMail, log.templateTitle], ['wf@xinghe.edu.cn', 'jiaowu@xinghe.edu.cn', '【星河职校】第一学期 成绩单']);
});

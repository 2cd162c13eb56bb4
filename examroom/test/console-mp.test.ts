import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Json = Record<string, unknown>;

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

test('tag ids repeat across the two accounts; a new tag is numbered after its account\'s others', async () => {
  const tags = await admin.data<Array<{ accountId: number; tagId: number; name: string }>>('GET', '/mp/tag/list-all-simple');
  const first = tags.filter((t) => t.accountId === 1).map((t) => t.tagId);
  const second = tags.filter((t) => t.accountId === 2).map((t) => t.tagId);
  assert.ok(first.some((id) => second.includes(id)), 'a tag id of both accounts');
  const id = await admin.data<number>('POST', '/mp/tag/create', { accountId: 2, name: '新生' });
  const made = await admin.data<{ tagId: number; accountId: number }>('GET', `/mp/tag/get?id=${id}`);
  assert.deepEqual([made.accountId, made.tagId], [2, Math.max(...second) + 1]);
});

test('statistics give one row per day of the range', async () => {
  const rows = await admin.data<Array<{ refDate: number }>>('GET', '/mp/statistics/user-summary?accountId=1&date[0]=2024-03-01%2000:00:00&date[1]=2024-03-07%2023:59:59');
  assert.equal(rows.length, 7);
  assert.equal(new Date(rows[6]!.refDate).getDate(), 7);
});

test('the chat page is newest first and a sent reply is stored and returned', async () => {
  const before = await admin.data<{ list: Json[]; total: number }>('GET', '/mp/message/page?pageNo=1&pageSize=14&userId=1&accountId=1');
  const times = before.list.map((m) => Number(m.createTime));
  assert.deepEqual(times, [...times].sort((a, b) => b - a));
  const sent = await admin.data<Json>('POST', '/mp/message/send', { userId: 1, accountId: 1, type: 'text', content: '收到，谢谢' });
  assert.equal(sent.content, '收到，谢谢');
  assert.equal(sent.sendFrom, 2);
  const after = await admin.data<{ list: Json[]; total: number }>('GET', '/mp/message/page?pageNo=1&pageSize=14&userId=1&accountId=1');
  assert.equal(after.total, before.total + 1);
  assert.equal(after.list[0]!.id, sent.id);
});

test('a draft is updated with a bare list of articles and moves to the published list when submitted', async () => {
  const mediaId = await admin.data<string>('POST', '/mp/draft/create?accountId=2', { articles: [{ title: '招生简章' }] });
  await admin.data('PUT', `/mp/draft/update?accountId=2&mediaId=${mediaId}`, [{ title: '招生简章（修订）' }, { title: '专业介绍' }]);
  const drafts = await admin.data<{ list: Array<{ mediaId: string; content: { newsItem: Json[] } }> }>('GET', '/mp/draft/page?pageNo=1&pageSize=10&accountId=2');
  assert.deepEqual(drafts.list.find((d) => d.mediaId === mediaId)?.content.newsItem.map((a) => a.title), ['招生简章（修订）', '专业介绍']);
  await admin.data('POST', `/mp/free-publish/submit?accountId=2&mediaId=${mediaId}`);
  const published = await admin.data<{ list: Array<{ mediaId: string }> }>('GET', '/mp/free-publish/page?pageNo=1&pageSize=10&accountId=2');
  assert.ok(published.list.some((p) => p.mediaId === mediaId));
  const left = await admin.data<{ list: Array<{ mediaId: string }> }>('GET', '/mp/draft/page?pageNo=1&pageSize=10&accountId=2');
  assert.ok(!left.list.some((d) => d.mediaId === mediaId));
});

test('uploads need the token but no tenant-id; the credentialed upload names the origin', async () => {
  const form = new FormData();
  form.append('file', new Blob([Buffer.from('#!AMR\n')], { type: 'audio/amr' }), 'hello.amr');
  form.append('type', 'voice');
  form.append('accountId', '1');
  const response = await fetch(`${room.server.url}/admin-api/mp/material/upload-permanent`, {
    method: 'POST', body: form, headers: { Authorization: `Bearer ${admin.accessToken!}`, Origin: 'app://localhost' },
  });
  const envelope = (await response.json()) as { code: number; data: { mediaId: string; url: string } };
  assert.equal(envelope.code, 0);
  assert.equal(response.headers.get('access-control-allow-origin'), 'app://localhost');
  assert.equal(response.headers.get('access-control-allow-credentials'), 'true');
  const voices = await admin.data<{ list: Array<{ mediaId: string }> }>('GET', '/mp/material/page?pageNo=1&pageSize=10&accountId=1&permanent=true&type=voice');
  assert.equal(voices.list[0]!.mediaId, envelope.data.mediaId);
  const anonymous = await fetch(`${room.server.url}/admin-api/mp/material/upload-temporary`, { method: 'POST', body: form });
  assert.equal(((await anonymous.json()) as { code: number }).code, 401);
});

test('menus are saved as a flat list with parents and read back', async () => {
  await admin.data('POST', '/mp/menu/save', { accountId: 2, menus: [{ name: '招生', type: 'view', url: 'https://zs.example' }, { name: '咨询', children: [{ name: '电话', type: 'click', menuKey: 'TEL' }] }] });
  const menus = await admin.data<Array<{ id: number; parentId: number; name: string }>>('GET', '/mp/menu/list?accountId=2');
  assert.deepEqual(menus.map((m) => [m.name, m.parentId === 0 ? 'top' : menus.find((p) => p.id === m.parentId)?.name]), [['招生', 'top'], ['咨询', 'top'], ['电话', '咨询']]);
  await admin.data('DELETE', '/mp/menu/delete?accountId=2');
  assert.deepEqual(await admin.data('GET', '/mp/menu/list?accountId=2'), []);
});

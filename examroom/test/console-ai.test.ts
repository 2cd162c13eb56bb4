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

const control = (method: string, path: string, body?: unknown) =>
  fetch(`${room.server.url}/__control${path}`, {
    method,
    headers: { 'Content-Type': 'application/json' },
    ...(body === undefined ? {} : { body: JSON.stringify(body) }),
  }).then((r) => r.json());

/** Posts a stream without a tenant header and reads every event's data. */
async function stream(path: string, body: unknown): Promise<{ type: string; events: string[] }> {
  const response = await fetch(`${room.server.url}/admin-api${path}`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${admin.accessToken}`, 'Content-Type': 'application/json', Accept: 'text/event-stream' },
    body: JSON.stringify(body),
  });
  const text = await response.text();
  const events = text.split('\n\n').filter(Boolean).map((block) => block.replace(/^data: /, ''));
  return { type: response.headers.get('content-type') ?? '', events };
}

test('a chat stream answers in pieces built from the question, quotes the role knowledge and stores both messages', async () => {
  await control('PUT', '/console/ai/streams', { reset: true, pieceMs: 0, pieceSize: 8 });
  const id = await admin.data<number>('POST', '/ai/chat/conversation/create-my', { roleId: 1 });
  const { type, events } = await stream('/ai/chat/message/send-stream', { conversationId: id, content: '指针是什么', useContext: true });
  assert.match(type, /^text\/event-stream/);
  const envelopes = events.map((e) => JSON.parse(e) as { code: number; data: { send: { content: string }; receive: { content: string; segments: unknown[] } } });
  assert.ok(envelopes.length > 3);
  const answer = envelopes.map((e) => e.data.receive.content).join('');
  assert.match(answer, /指针是什么/);
  assert.match(answer, /```c/);
  assert.match(answer, /<b>标签<\/b>/);
  assert.equal(envelopes[0]!.data.send.content, '指针是什么');
  assert.ok(envelopes[0]!.data.receive.segments.length > 0, 'role 1 quotes knowledge base 1');
  const stored = await admin.data<Array<{ type: string; content: string }>>('GET', `/ai/chat/message/list-by-conversation-id?conversationId=${id}`);
  assert.deepEqual(stored.map((m) => m.type), ['user', 'assistant']);
  assert.equal(stored[1]!.content, answer);
});

test('scripted streams: an empty first piece, a code mid-stream, a non-JSON event, a JSON 401, a drop; aborts are recorded', async () => {
  await control('PUT', '/console/ai/streams', {
    reset: true,
    pieceMs: 0,
    scripts: [
      { kind: 'empty-first' },
      { kind: 'error-mid', after: 2, code: 429, msg: '限流' },
      { kind: 'non-json', after: 1 },
      { kind: 'unauthorised' },
      { kind: 'drop', after: 2 },
    ],
  });
  const id = await admin.data<number>('POST', '/ai/chat/conversation/create-my', {});
  const body = { conversationId: id, content: '你好', useContext: false };
  const empty = await stream('/ai/chat/message/send-stream', body);
  assert.equal(JSON.parse(empty.events[0]!).data.receive.content, '');
  const limited = await stream('/ai/chat/message/send-stream', body);
  assert.deepEqual(JSON.parse(limited.events[2]!), { code: 429, msg: '限流', data: null });
  assert.equal(JSON.parse(limited.events[3]!).code, 0);
  const odd = await stream('/ai/chat/message/send-stream', body);
  assert.equal(odd.events[1], '这不是 JSON');
  const refused = await stream('/ai/chat/message/send-stream', body);
  assert.match(refused.type, /^application\/json/);
  assert.equal(JSON.parse(refused.events[0]!).code, 401);
  await assert.rejects(stream('/ai/chat/message/send-stream', body));

  await control('PUT', '/console/ai/streams', { pieceMs: 10_000, scripts: [{ kind: 'hang' }] });
  const aborter = new AbortController();
  const hung = fetch(`${room.server.url}/admin-api/ai/mind-map/generate-stream`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${admin.accessToken}`, 'Content-Type': 'application/json' },
    body: JSON.stringify({ prompt: 'Java' }),
    signal: aborter.signal,
  });
  await hung;
  aborter.abort();
  const records = async () => (await control('GET', '/console/ai/streams')) as Array<{ path: string; abortedByClient: boolean }>;
  for (let seen = await records(); !seen.at(-1)?.abortedByClient; seen = await records()) {
    await new Promise((resolve) => setImmediate(resolve));
  }
  assert.equal((await records()).at(-1)!.path, '/ai/mind-map/generate-stream');
});

test('a management delete needs the right; publishing works on finished pictures only', async () => {
  const viewer = new ServerClient(room.server.url);
  await viewer.login('viewer', 'viewer123');
  const refused = await viewer.call('DELETE', '/ai/chat/conversation/delete-by-admin?id=1');
  assert.equal(refused.envelope.code, 403);
  assert.equal(await admin.data('DELETE', '/ai/chat/conversation/delete-by-admin?id=1'), true);
  const pictures = await admin.data<{ list: Array<{ id: number; status: number }> }>('GET', '/ai/image/page?pageNo=1&pageSize=100');
  const failed = pictures.list.find((p) => p.status === 30)!;
  const done = pictures.list.find((p) => p.status === 20)!;
  assert.equal((await admin.call('PUT', '/ai/image/update', { id: failed.id, publicStatus: true })).envelope.code, 400);
  assert.equal(await admin.data('PUT', '/ai/image/update', { id: done.id, publicStatus: true }), true);
});

test('a drawing is polled from 10 to its scripted end: a PNG with a CORS header, or a failure; Midjourney follow-ups draw again', async () => {
  await control('PUT', '/console/ai/drawings', { reset: true, scripts: [{ outcome: 'done', polls: 2 }, { outcome: 'failed', polls: 1, errorMessage: '内容审核未通过' }] });
  const models = await admin.data<Array<{ id: number; model: string; platform: string }>>('GET', '/ai/model/simple-list?type=2');
  const tongYi = models.find((m) => m.platform === 'TongYi')!;
  const midjourney = models.find((m) => m.model === 'midjourney')!;
  const done = await admin.data<number>('POST', '/ai/image/draw', { platform: 'TongYi', modelId: tongYi.id, prompt: '机房', width: 512, height: 512, options: {} });
  const failed = await admin.data<number>('POST', '/ai/image/draw', { platform: 'TongYi', modelId: tongYi.id, prompt: '机房', width: 512, height: 512, options: {} });
  type Picture = { id: number; status: number; picUrl: string; errorMessage: string; buttons: Array<{ customId: string }> };
  const poll = () => admin.data<Picture[]>('GET', `/ai/image/my-list-by-ids?ids=${done},${failed}`);
  assert.deepEqual((await poll()).map((p) => p.status), [10, 30]);
  const [finished, refused] = await poll();
  assert.equal(finished!.status, 20);
  assert.equal(refused!.errorMessage, '内容审核未通过');
  const png = await fetch(finished!.picUrl);
  assert.equal(png.headers.get('content-type'), 'image/png');
  assert.equal(png.headers.get('access-control-allow-origin'), '*');
  assert.deepEqual([...new Uint8Array(await png.arrayBuffer()).slice(1, 4)], [0x50, 0x4e, 0x47]);

  const refusedModel = await admin.call('POST', '/ai/image/draw', { modelId: 1, prompt: '机房', width: 512, height: 512 });
  assert.equal(refusedModel.envelope.code, 400);

  const grid = await admin.data<number>('POST', '/ai/image/midjourney/imagine', { prompt: 'lab', modelId: midjourney.id, width: 1, height: 1, version: '6.0' });
  const [drawn] = await admin.data<Picture[]>('GET', `/ai/image/my-list-by-ids?ids=${grid}`);
  assert.ok(drawn!.buttons.length > 0);
  const again = await admin.data<number>('POST', '/ai/image/midjourney/action', { id: grid, customId: drawn!.buttons[0]!.customId });
  assert.equal((await admin.data<Picture>('GET', `/ai/image/get-my?id=${again}`)).status, 10);
  const mine = await admin.data<{ list: Picture[] }>('GET', '/ai/image/my-page?pageNo=1&pageSize=3');
  assert.deepEqual(mine.list.map((p) => p.id), [again, grid, failed]);
  assert.equal(await admin.data('DELETE', `/ai/image/delete-my?id=${again}`), true);
});

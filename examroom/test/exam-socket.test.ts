import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { FrameReader, ServerClient, startRoom } from './helpers.js';

let room: ExamRoom;
let client: ServerClient;
let userId: number;
before(async () => {
  room = await startRoom();
  room.server.clock.pause();
  client = new ServerClient(room.server.url);
  userId = await client.login();
});
after(() => room.stop());

function parsePush(frame: string): Record<string, unknown> {
  const outer = JSON.parse(frame) as { type: string; content: string };
  assert.equal(outer.type, 'InTheExam');
  assert.equal(typeof outer.content, 'string', 'content is JSON text, not an object');
  return JSON.parse(outer.content) as Record<string, unknown>;
}

async function startExam(taskId: string, paperId: string): Promise<{ token: string; total: number }> {
  const total = await client.data<number>('POST', '/exam/monitor/stuMonitor', { stuId: userId, paperId, taskId, ip: '127.0.0.1', temporaryId: '0123456789abcdef' });
  const token = await client.data<string>('POST', '/tool/startExam', { startTimes: String(total), times: '', taskId, delayTime: 0, paperId });
  return { token, total };
}

test('the exam WebSocket counts down, asks for uploads and ends the exam once', async () => {
  const { token, total } = await startExam('T101', 'P201');
  assert.equal(total, 90 * 60);
  const wsUrl = `${room.server.url.replace('http', 'ws')}/infra/ws?token=${token}`;
  const reader = await FrameReader.open(wsUrl, { Origin: 'app://localhost' });
  try {
    assert.deepEqual(parsePush(await reader.next(1)), { time: '01:30:00', network: '强', upload: 1, endStatus: 1 });
    room.server.clock.tick(1);
    assert.equal(parsePush(await reader.next(2)).time, '01:29:59');

    room.server.requestUpload('2024001');
    assert.equal(parsePush(await reader.next(3)).upload, 0);

    room.server.setRemaining('2024001', 2);
    room.server.clock.tick(3);
    const pushes = [await reader.next(4), await reader.next(5)].map(parsePush);
    assert.deepEqual(pushes.map((p) => [p.time, p.endStatus]), [['00:00:01', 1], ['00:00:00', 0]]);
    room.server.clock.tick(5);
    room.server.pushFrame('2024001', 'sentinel');
    assert.equal(await reader.next(6), 'sentinel', 'no pushes after the end signal');
  } finally {
    reader.close();
  }
});

test('the upload interval of the paper parameters makes the clock ask for uploads', async () => {
  const attempt = room.server.attempt('2024001');
  assert.equal(attempt.uploadEverySeconds, 5 * 60);
  room.server.setRemaining('2024001', 1000);
  attempt.secondsSinceUpload = attempt.uploadEverySeconds - 2;
  const reader = await FrameReader.open(`${room.server.url.replace('http', 'ws')}/infra/ws?token=${attempt.wsTokens[0]!}`);
  try {
    await reader.next(1);
    room.server.clock.tick(2);
    assert.deepEqual([await reader.next(2), await reader.next(3)].map((f) => parsePush(f).upload), [1, 0]);
  } finally {
    reader.close();
  }
});

test('control pushes reach the client as sent: malformed, repeated ends, upload and end together; drop closes', async () => {
  const attempt = room.server.attempt('2024001');
  const reader = await FrameReader.open(`${room.server.url.replace('http', 'ws')}/infra/ws?token=${attempt.wsTokens[0]!}`);
  try {
    await reader.next(1);
    room.server.pushFrame('2024001', '{not json');
    room.server.endExam('2024001');
    room.server.endExam('2024001');
    room.server.push('2024001', { upload: '0', endStatus: '0' });
    assert.equal(await reader.next(2), '{not json');
    assert.equal(parsePush(await reader.next(3)).endStatus, 0);
    assert.equal(parsePush(await reader.next(4)).endStatus, 0);
    const both = parsePush(await reader.next(5));
    assert.deepEqual([both.upload, both.endStatus], ['0', '0']);
    const closed = new Promise<number>((resolve) => reader.ws.once('close', resolve));
    assert.equal(room.server.dropSockets('2024001'), 1);
    assert.equal(await closed, 1006);
  } finally {
    reader.close();
  }
});

test('a socket with an unknown token is refused; the resume status follows start and stop', async () => {
  await assert.rejects(FrameReader.open(`${room.server.url.replace('http', 'ws')}/infra/ws?token=nope`), /401/);
  assert.equal(await client.data('GET', '/tool/reStartExamStatus'), `${userId}_T101_P201`);
  assert.equal(await client.data('GET', '/tool/stopExam?taskId=T101&paperId=P201'), true);
  assert.equal(await client.data('GET', '/tool/reStartExamStatus'), '0');
  assert.equal(await client.data('GET', '/tool/stopExamStatus?taskId=T101'), '2');
});

test('starting without a monitoring registration is refused', async () => {
  const { envelope } = await client.call('POST', '/tool/startExam', { startTimes: '0', times: '', taskId: 'T103', delayTime: 0, paperId: 'P204' });
  assert.notEqual(envelope.code, 0);
});

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { agentCall, ServerClient, startRoom } from './helpers.js';

let room: ExamRoom;
before(async () => {
  room = await startRoom();
});
after(() => room.stop());

const CONFIG = '/admin-api/system/auth/login_config';

test('an endpoint fails with an HTTP status or an envelope code, as often as asked', async () => {
  const client = new ServerClient(room.server.url);
  room.server.faults.add({ path: CONFIG, action: { kind: 'status', status: 503 }, times: 1 });
  room.server.faults.add({ path: CONFIG, action: { kind: 'envelope', code: 500, msg: '服务器忙' }, times: 1 });
  const first = await client.call('GET', '/system/auth/login_config');
  const second = await client.call('GET', '/system/auth/login_config');
  const third = await client.call('GET', '/system/auth/login_config');
  assert.deepEqual([first.status, first.envelope.code], [503, 503]);
  assert.deepEqual([second.status, second.envelope.code, second.envelope.msg], [200, 500, '服务器忙']);
  assert.deepEqual([third.status, third.envelope.code], [200, 0]);
  room.agent.faults.add({ path: '/zipfiles', method: 'POST', action: { kind: 'status', status: 500, body: { data: '压缩失败' } } });
  assert.deepEqual(await agentCall(room, 'POST', '/zipfiles?sourceDir=D:\\x'), { status: 500, data: '压缩失败' });
  room.agent.faults.clear();
});

test('a delayed endpoint answers after the others; a hung one never answers; a reset one drops', async () => {
  room.server.faults.add({ path: CONFIG, action: { kind: 'delay', ms: 1500 }, times: 1 });
  const order: string[] = [];
  const slow = fetch(`${room.server.url}${CONFIG}`).then(() => order.push('delayed'));
  await room.server.log.waitFor((e) => e.path === CONFIG);
  await fetch(`${room.server.url}/admin-api/system/tenant/get-id-by-name?name=x`).then(() => order.push('other'));
  await slow;
  assert.deepEqual(order, ['other', 'delayed']);

  room.server.faults.add({ path: CONFIG, action: { kind: 'hang' }, times: 1 });
  const mark = room.server.log.all().at(-1)?.seq ?? 0;
  const controller = new AbortController();
  let settled = false;
  const hung = fetch(`${room.server.url}${CONFIG}`, { signal: controller.signal }).finally(() => (settled = true));
  const seq = (await room.server.log.waitFor((e) => e.path === CONFIG && e.seq > mark)).seq;
  // Another request that is logged after the hung one has been answered, and the hung one still has not.
  await fetch(`${room.server.url}/admin-api/system/tenant/get-id-by-name?name=y`);
  assert.ok(room.server.log.all().some((e) => e.seq > seq));
  assert.equal(settled, false);
  controller.abort();
  await assert.rejects(hung);

  room.server.faults.add({ path: CONFIG, action: { kind: 'reset' }, times: 1 });
  await assert.rejects(fetch(`${room.server.url}${CONFIG}`));
});

test('refused connections fail at connect time until accepted again', async () => {
  await room.judge.double.refuseConnections();
  await assert.rejects(fetch(`${room.judge.url}/exam/auto/getStuSource`), (error: Error & { cause?: { code?: string } }) => error.cause?.code === 'ECONNREFUSED');
  await room.judge.double.acceptConnections();
  assert.equal((await fetch(`${room.judge.url}/exam/auto/getStuSource`)).status, 401);

  const viaHttp = await fetch(`${room.judge.url}/__control/refuse`, { method: 'POST', body: JSON.stringify({ ms: 60_000 }) });
  assert.deepEqual(await viaHttp.json(), { ok: true, ms: 60_000 });
  await assert.rejects(async () => {
    // The refusal starts once the control reply is out; keep knocking until it does.
    for (let i = 0; i < 50; i++) {
      await fetch(`${room.judge.url}/exam/auto/getStuSource`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  });
  await room.judge.double.acceptConnections();
  assert.equal((await fetch(`${room.judge.url}/exam/auto/getStuSource`)).status, 401);
});

test('the HTTP control API scripts faults and reads the request log in order', async () => {
  await fetch(`${room.agent.url}/__control/log`, { method: 'DELETE' });
  const added = await fetch(`${room.agent.url}/__control/faults`, {
    method: 'POST',
    body: JSON.stringify({ path: '/getipv4address', action: { kind: 'status', status: 404 }, times: 1 }),
  });
  assert.equal(added.status, 200);
  const bad = await fetch(`${room.agent.url}/__control/faults`, { method: 'POST', body: JSON.stringify({ path: '/x', action: { kind: 'explode' } }) });
  assert.equal(bad.status, 400);
  assert.equal((await agentCall(room, 'GET', '/getipv4address')).status, 404);
  assert.equal((await agentCall(room, 'GET', '/getipv4address')).status, 200);
  await fetch(`${room.agent.url}/downloadfiles?folderPath=D:\\a&filesurl=http://127.0.0.1:1/x.zip&filename=`, { method: 'POST', body: 'ignored', headers: { 'X-Probe': '1' } });
  const log = (await (await fetch(`${room.agent.url}/__control/log`)).json()) as Array<Record<string, unknown>>;
  assert.deepEqual(log.map((e) => [e.method, e.path]), [['GET', '/getipv4address'], ['GET', '/getipv4address'], ['POST', '/downloadfiles']]);
  const last = log[2]!;
  assert.equal(last.rawQuery, 'folderPath=D:\\a&filesurl=http://127.0.0.1:1/x.zip&filename=');
  assert.equal(last.body, 'ignored');
  assert.equal((last.headers as Record<string, string>)['x-probe'], '1');
  assert.ok(Number(log[0]!.seq) < Number(log[1]!.seq) && Date.parse(String(last.time)) > 0);

  const apps = await fetch(`${room.agent.url}/__control/apps`, { method: 'PUT', body: JSON.stringify({ running: ['QQ.exe'] }) });
  assert.equal(apps.status, 200);
  assert.deepEqual(JSON.parse((await agentCall(room, 'GET', '/allapps')).data as string), ['QQ.exe']);
});

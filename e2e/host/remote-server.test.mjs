// The exam server is a machine of the exam room's network, not this one: pages
// of the application's origin must reach it over plain HTTP and WebSocket. The
// server runs in a network namespace of its own, behind a veth pair with
// addresses from 10.213.0.0/16, so every request crosses a real interface.

import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { ensureWindowManager } from '../harness/display.mjs';
import { startHostSession } from '../harness/host-session.mjs';
import { createInstallFolder } from '../harness/install-folder.mjs';
import { createNetworkNamespace, networkNamespacePermission } from '../harness/network-namespace.mjs';
import { createProfile } from '../harness/profile.mjs';
import { createTeardown } from '../harness/teardown.mjs';

const SERVER_SCRIPT = fileURLToPath(new URL('../fixtures/remote-exam-server.mjs', import.meta.url));
const SERVER_PORT = 8080;

// One /30 per run: the process id picks it, so two runs on one machine do not collide.
const subnet = (process.pid % 250) + 1;
const network = {
  name: `kestrova-e2e-${process.pid}`,
  hostInterface: `ksx${process.pid % 100_000}h`,
  namespaceInterface: `ksx${process.pid % 100_000}n`,
  hostAddress: `10.213.${subnet}.1`,
  namespaceAddress: `10.213.${subnet}.2`,
  prefixLength: 30,
};

const permission = await networkNamespacePermission();

describe('an exam server on another network', { skip: permission.permitted ? false : `skipped: ${permission.reason}` }, () => {
  const teardown = createTeardown();
  let session;
  let server;
  const serverAddress = `${network.namespaceAddress}:${SERVER_PORT}`;

  before(async () => {
    const namespace = await createNetworkNamespace(network);
    teardown.add(() => namespace.remove());
    server = await namespace.start(process.execPath, [SERVER_SCRIPT, network.namespaceAddress, String(SERVER_PORT)]);
    teardown.add(() => server.stop());
    await server.waitForLine((line) => line.listening, 'the exam server to listen in the namespace');

    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    const profile = await createProfile();
    teardown.add(() => profile.remove());
    const installFolder = await createInstallFolder();
    teardown.add(() => installFolder.remove());
    const hostSession = await startHostSession({ installFolder, profile });
    teardown.add(() => hostSession.close());
    session = hostSession.session;
    await session.open('app://localhost/login');
  });

  after(() => teardown.run());

  const requestsTo = (path) => server.lines.filter((line) => line.request?.path === path).map((line) => line.request);

  test('a REST call with the tenant and bearer headers is answered in the envelope', async () => {
    const answer = await session.evaluate(async (base) => {
      const response = await fetch(`${base}/admin-api/system/tenant/get-id-by-name?name=${encodeURIComponent('实验学校')}`, {
        headers: { 'tenant-id': '1', authorization: 'Bearer e2e-access-token' },
      });
      return { status: response.status, body: await response.json() };
    }, `http://${serverAddress}`);
    assert.deepEqual(answer, {
      status: 'fulfilled',
      value: {
        status: 200,
        body: { code: 0, msg: '', data: { path: '/admin-api/system/tenant/get-id-by-name', query: { name: '实验学校' }, tenant: '1', body: null } },
      },
    });
    const seen = requestsTo('/admin-api/system/tenant/get-id-by-name').find((request) => request.method === 'GET');
    assert.deepEqual(seen, {
      method: 'GET',
      path: '/admin-api/system/tenant/get-id-by-name',
      origin: 'app://localhost',
      tenant: '1',
      authorization: 'Bearer e2e-access-token',
      remote: network.hostAddress,
      local: network.namespaceAddress,
    });
  });

  test('a JSON POST reaches the server and its answer is read', async () => {
    const sent = { username: 'student01', password: 'x', captchaVerification: '' };
    const answer = await session.evaluate(async (base, body) => {
      const response = await fetch(`${base}/admin-api/system/auth/login`, {
        method: 'POST',
        headers: { 'content-type': 'application/json', 'tenant-id': '1' },
        body: JSON.stringify(body),
      });
      return response.json();
    }, `http://${serverAddress}`, sent);
    assert.deepEqual(answer, {
      status: 'fulfilled',
      value: { code: 0, msg: '', data: { path: '/admin-api/system/auth/login', query: {}, tenant: '1', body: sent } },
    });
  });

  test('the exam WebSocket opens with its token, receives and sends', async () => {
    const answer = await session.evaluate((address) => new Promise((resolve, reject) => {
      const socket = new WebSocket(`ws://${address}/infra/ws?token=e2e-exam-token`);
      const received = [];
      socket.onerror = () => reject(new Error('the WebSocket failed'));
      socket.onmessage = (message) => {
        received.push(JSON.parse(message.data));
        if (received.length === 1) {
          socket.send('ping 心跳');
        } else {
          socket.close();
          resolve(received);
        }
      };
    }), serverAddress);
    assert.deepEqual(answer, {
      status: 'fulfilled',
      value: [
        { type: 'hello', token: 'e2e-exam-token' },
        { type: 'echo', data: 'ping 心跳' },
      ],
    });
    const sockets = server.lines.filter((line) => line.socket).map((line) => line.socket);
    assert.deepEqual(sockets, [{ path: '/infra/ws', origin: 'app://localhost', remote: network.hostAddress, token: 'e2e-exam-token' }]);
  });
});

// The embedded front end as the web view receives it: every address is
// answered from the store compiled into the host, routes with the entry page,
// and the web profile outlives the host.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { ensureWindowManager } from '../harness/display.mjs';
import { distBytes, distPathEndingWith, entryAssets } from '../harness/front-dist.mjs';
import { startHostSession } from '../harness/host-session.mjs';
import { createInstallFolder } from '../harness/install-folder.mjs';
import { createProfile } from '../harness/profile.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

const ORIGIN = 'app://localhost';
const APP_IDENTIFIER = 'com.morvath.app';

/** Fetches `path` from the page; the body comes back as Base64. */
async function fetchInPage(path) {
  const response = await fetch(path);
  const blob = await response.blob();
  const dataUrl = await new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(String(reader.error));
    reader.readAsDataURL(blob);
  });
  return {
    status: response.status,
    contentType: response.headers.get('content-type'),
    allowOrigin: response.headers.get('access-control-allow-origin'),
    body: dataUrl.slice(dataUrl.indexOf(',') + 1),
  };
}

const suiteTeardown = createTeardown();
before(async () => {
  const windowManager = await ensureWindowManager();
  suiteTeardown.add(() => windowManager.stop());
});
after(() => suiteTeardown.run());

describe('store serving in the web view', () => {
  const teardown = createTeardown();
  let session;

  before(async () => {
    const profile = await createProfile();
    teardown.add(() => profile.remove());
    const installFolder = await createInstallFolder();
    teardown.add(() => installFolder.remove());
    const hostSession = await startHostSession({ installFolder, profile });
    teardown.add(() => hostSession.close());
    session = hostSession.session;
    await session.open(`${ORIGIN}/login`);
  });

  after(() => teardown.run());

  test('the main window shows the entry page at /login', async () => {
    assert.equal(await session.currentUrl(), `${ORIGIN}/login`);
    // The entry page's own title gives way to the route's once the front end has booted.
    await waitFor('the title of the sign-in route', async () => (await session.title()) === 'Kestrova - 登录');
    assert.equal(await session.executeScript(() => document.querySelector('#app') !== null), true);
    const { label, version } = await session.executeScript(() => window.__KESTROVA__.metadata);
    assert.deepEqual({ label, version }, { label: 'login', version: '0.1.0' });
  });

  test('the entry page’s module script runs and mounts the front end', async () => {
    // Vue marks the element it mounted on; the entry page's own placeholder or frame does not.
    await waitFor('the front end to mount on #app', () =>
      session.executeScript(() => document.querySelector('#app').hasAttribute('data-v-app')));
  });

  describe('addresses and what answers them', async () => {
    const { script, stylesheet } = await entryAssets();
    const cases = [
      { path: '/login', file: '/index.html', type: 'text/html' },
      { path: '/login/', file: '/index.html', type: 'text/html' },
      { path: '/x/y?z#w', file: '/index.html', type: 'text/html' },
      { path: '/', file: '/index.html', type: 'text/html' },
      { path: '/index%2Ehtml', file: '/index.html', type: 'text/html' },
      { path: '/assets/nope-123.js', file: '/index.html', type: 'text/html' },
      { path: '/Favicon.ico', file: '/index.html', type: 'text/html' },
      { path: '/favicon.ico', file: '/favicon.ico', type: /^image\/(vnd\.microsoft\.icon|x-icon)$/ },
      { path: '/home.png', file: '/home.png', type: 'image/png' },
      { path: '/logo.gif', file: '/logo.gif', type: 'image/gif' },
      { path: script, file: script, type: 'text/javascript' },
      { path: stylesheet, file: stylesheet, type: 'text/css' },
      { path: await distPathEndingWith('.svg'), type: 'image/svg+xml' },
      { path: await distPathEndingWith('.mp3'), type: 'audio/mpeg' },
      { path: await distPathEndingWith('.woff2'), type: 'font/woff2' },
    ];
    for (const { path, file = path, type } of cases) {
      test(`${path} → ${file}`, async () => {
        const answer = await session.evaluate(fetchInPage, path);
        assert.equal(answer.status, 'fulfilled', JSON.stringify(answer.reason));
        const { status, contentType, allowOrigin, body } = answer.value;
        assert.equal(status, 200);
        if (type instanceof RegExp) {
          assert.match(String(contentType), type);
        } else {
          assert.equal(contentType, type);
        }
        assert.equal(allowOrigin, ORIGIN);
        assert.ok(Buffer.from(body, 'base64').equals(await distBytes(file)), `the body of ${path} differs from ${file}`);
      });
    }
  });
});

describe('web profile', () => {
  const teardown = createTeardown();
  after(() => teardown.run());

  /** Runs `inPage` in a fresh host session on `profile` and returns its result; the host is gone afterwards. */
  async function inSession(profile, inPage, ...args) {
    const installFolder = await createInstallFolder();
    teardown.add(() => installFolder.remove());
    const hostSession = await startHostSession({ installFolder, profile });
    try {
      await hostSession.session.open(`${ORIGIN}/login`);
      return await hostSession.session.executeScript(inPage, ...args);
    } finally {
      await hostSession.close();
    }
  }

  test('local storage set in one run is there in the next run with the same profile, and only there', async () => {
    const kept = await createProfile();
    teardown.add(() => kept.remove());
    const fresh = await createProfile();
    teardown.add(() => fresh.remove());
    const token = `kept-${Date.now()}-${Math.random()}`;

    await inSession(kept, (value) => localStorage.setItem('e2e-kept', value), token);
    assert.equal(await inSession(kept, () => localStorage.getItem('e2e-kept')), token);
    assert.equal(await inSession(fresh, () => localStorage.getItem('e2e-kept')), null);
    assert.ok(existsSync(kept.dataFolder(APP_IDENTIFIER)), `no profile folder at ${kept.dataFolder(APP_IDENTIFIER)}`);
  });
});

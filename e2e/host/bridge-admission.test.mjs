// Which calls the host admits: by the label of the calling window, and only
// from top-level pages of the application's own origin. Refusals answer with
// the host's exact text and must have no effect. A top-level page of another
// origin never exists: the window's main frame is not let leave the app.

import assert from 'node:assert/strict';
import { mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { invoke, listenInPage, switchToLabel, waitForEvents } from '../harness/bridge-calls.mjs';
import { navigationRefusals, waitForRefusal } from '../harness/navigation-refusals.mjs';
import { ensureWindowManager } from '../harness/display.mjs';
import { startHostSession } from '../harness/host-session.mjs';
import { createInstallFolder } from '../harness/install-folder.mjs';
import { writeInstallationSettings } from '../harness/installation-settings.mjs';
import { startPageServer } from '../harness/page-server.mjs';
import { createProfile } from '../harness/profile.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { WINDOW_OPTIONS } from '../harness/window-options.mjs';

const APP = 'app://localhost';
const notAllowed = (command) => `Command ${command} not allowed by ACL`;
const JUDGE_PASSWORD = 'e2e-judge-secret-7d41';


/**
 * Runs in a frame (or a top-level page): forges calls of fs|mkdir to the host's
 * reserved path, one per attempt, and posts a report to the parent (or hands
 * it back when there is none). A call the host executed would create the
 * attempt's folder.
 */
async function forgeCalls(attempts) {
  const report = { ownBridge: typeof window.__KESTROVA__, outcomes: [] };
  try {
    report.parentBridge = window.parent === window ? 'no parent' : typeof window.parent.__KESTROVA__;
  } catch (error) {
    report.parentBridge = `inaccessible (${error.name})`;
  }
  for (const { name, token, mode, path } of attempts) {
    try {
      const response = await fetch('app://localhost/__kestrova__/invoke', {
        method: 'POST',
        mode,
        headers: { 'Kestrova-Command': 'fs|mkdir', 'Kestrova-Token': token, 'Content-Type': 'application/json' },
        body: JSON.stringify({ path, options: { recursive: true } }),
      });
      report.outcomes.push({ name, type: response.type, reply: response.headers.get('Kestrova-Reply'), text: await response.text() });
    } catch (error) {
      report.outcomes.push({ name, failed: error.name });
    }
  }
  if (window.parent !== window) {
    window.parent.postMessage({ forged: report }, '*');
  }
  return report;
}

function forgeryPage(attempts) {
  return `<!doctype html><meta charset="utf-8"><title>forgery</title><script>(${forgeCalls})(${JSON.stringify(attempts)});</script>`;
}

/** In the page: adds an iframe (src or srcdoc) and resolves with the report it posts. */
function reportOfFrame(source) {
  return new Promise((resolve) => {
    const frame = document.createElement('iframe');
    const timer = setTimeout(() => resolve({ timedOut: true }), 20_000);
    window.addEventListener('message', (message) => {
      if (message.source === frame.contentWindow && message.data && message.data.forged) {
        clearTimeout(timer);
        frame.remove();
        resolve(message.data.forged);
      }
    });
    Object.assign(frame, source);
    document.body.appendChild(frame);
  });
}

/** In the page: the bridge token of this run, as the page's own bridge sends it. */
async function tokenOfThisRun() {
  const original = window.fetch;
  let token = null;
  window.fetch = function (url, init) {
    token = init && init.headers ? init.headers['Kestrova-Token'] : null;
    return original.apply(this, arguments);
  };
  try {
    await window.__KESTROVA__.invoke('path|normalize', { path: 'a' });
  } finally {
    window.fetch = original;
  }
  return token;
}

/**
 * A forged call came to nothing the page could use: it failed, stayed opaque, or
 * was refused (a no-cors request loses its headers, the command name with them).
 */
function assertRefused(outcome) {
  if (outcome.failed || outcome.type === 'opaque') {
    return;
  }
  assert.equal(outcome.reply, 'error', outcome.name);
  assert.match(outcome.text, /^Command (fs\|mkdir)? not allowed by ACL$/, outcome.name);
}

describe('admission of host calls', () => {
  const teardown = createTeardown();
  let session;
  let pages;
  let driveRoot;
  let token;
  let hostOutput;

  /** Folders below D:\KSWJ that some call created. */
  const createdOnDriveD = () => readdir(join(driveRoot, 'D', 'KSWJ')).catch((error) => (error.code === 'ENOENT' ? [] : Promise.reject(error)));

  before(async () => {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    const profile = await createProfile();
    teardown.add(() => profile.remove());
    const installFolder = await createInstallFolder();
    teardown.add(() => installFolder.remove());
    await installFolder.addCompanion('exam-tool', "#!/bin/sh\nprintf 'companion answered'\n");
    const scratch = await mkdtemp(join(tmpdir(), 'kestrova-drives-'));
    teardown.add(() => rm(scratch, { recursive: true, force: true }));
    driveRoot = join(scratch, 'drives');
    await writeInstallationSettings(installFolder, { driveRoot, judgePassword: JUDGE_PASSWORD });
    pages = await startPageServer();
    teardown.add(() => pages.close());
    const hostSession = await startHostSession({ installFolder, profile });
    teardown.add(() => hostSession.close());
    session = hostSession.session;
    // The host's standard error reaches the driver's output.
    hostOutput = () => hostSession.driver.output;
    await session.navigate(`${APP}/login`);
  });

  after(() => teardown.run());

  describe('from the login page', () => {
    const refused = [
      'window|set_focus',
      'window|unminimize',
      'window|unmaximize',
      'window|center',
      'window|set_decorations',
      'window|set_resizable',
      'webview|set_webview_zoom',
      'shell|execute',
    ];
    for (const command of refused) {
      test(`${command} is refused with the capability text`, async () => {
        assert.deepEqual(await invoke(session, command, { label: 'login' }), { status: 'rejected', reason: notAllowed(command) });
      });
    }

    test('an identifier the host does not know is not found', async () => {
      assert.deepEqual(await invoke(session, 'window|set_focus_now', { label: 'login' }), {
        status: 'rejected',
        reason: 'Command window|set_focus_now not found',
      });
    });

    test('an admitted call is answered', async () => {
      assert.deepEqual(await invoke(session, 'fs|mkdir', { path: 'D:\\KSWJ\\admitted', options: { recursive: true } }), {
        status: 'fulfilled',
        value: null,
      });
      assert.deepEqual(await createdOnDriveD(), ['admitted']);
    });
  });

  describe('from the systemSetting window', () => {
    before(async () => {
      await switchToLabel(session, 'login');
      await listenInPage(session, { key: 'any', event: 'exam-point' });
      await listenInPage(session, { key: 'bound-to-login', event: 'exam-point', target: 'login' });
      await listenInPage(session, { key: 'bound-to-dialog', event: 'exam-point', target: 'dialog' });
      const created = await invoke(session, 'webview|create_webview_window', { options: WINDOW_OPTIONS.systemSetting });
      assert.deepEqual(created, { status: 'fulfilled', value: null });
      await switchToLabel(session, 'systemSetting');
    });

    test('an event it emits reaches the listeners in login with its payload', async () => {
      const payload = { records: [{ id: 'display-scale', value: '125%', 说明: '缩放与布局' }], saved: true };
      assert.deepEqual(await invoke(session, 'event|emit', { event: 'exam-point', payload }), { status: 'fulfilled', value: null });
      // An emission to login only, then one to every window: the dialog-bound
      // listener must hear the second and not the first.
      assert.deepEqual(await invoke(session, 'event|emit_to', { target: 'login', event: 'exam-point', payload: 'to login' }), {
        status: 'fulfilled',
        value: null,
      });
      assert.deepEqual(await invoke(session, 'event|emit', { event: 'exam-point', payload: 'to all' }), { status: 'fulfilled', value: null });

      await switchToLabel(session, 'login');
      const heard = (events) => events.map((event) => event.payload);
      assert.deepEqual(heard(await waitForEvents(session, 'any', 3)), [payload, 'to login', 'to all']);
      assert.deepEqual(heard(await waitForEvents(session, 'bound-to-login', 3)), [payload, 'to login', 'to all']);
      assert.deepEqual(heard(await waitForEvents(session, 'bound-to-dialog', 2)), [payload, 'to all']);
      assert.ok((await waitForEvents(session, 'any')).every((event) => event.event === 'exam-point'));
      await switchToLabel(session, 'systemSetting');
    });

    const refused = [
      { command: 'fs|read_file', args: { path: 'D:\\KSWJ\\admitted', options: {} } },
      { command: 'fs|mkdir', args: { path: 'D:\\KSWJ\\from-system-setting', options: { recursive: true } } },
      { command: 'window|set_size', args: { label: 'systemSetting', value: { Logical: { width: 400, height: 300 } } } },
      { command: 'opener|open_url', args: { url: 'https://exam.example.test/' } },
      { command: 'path|normalize', args: { path: 'a/../b' } },
    ];
    for (const { command, args } of refused) {
      test(`${command} is refused with the capability text`, async () => {
        assert.deepEqual(await invoke(session, command, args), { status: 'rejected', reason: notAllowed(command) });
      });
    }

    test('the refused calls had no effect', async () => {
      assert.deepEqual(await createdOnDriveD(), ['admitted']);
    });

    test('run_sidecar is answered', async () => {
      assert.deepEqual(await invoke(session, 'run_sidecar', { appName: 'exam-tool' }), { status: 'fulfilled', value: 'companion answered' });
    });
  });

  describe('pages that are not top-level pages of the application', () => {
    before(async () => {
      await switchToLabel(session, 'login');
      token = await session.executeAsyncScript(`const done = arguments[arguments.length - 1];
        (${tokenOfThisRun})().then(done, (error) => done('failed: ' + error));`);
      assert.match(token, /^[0-9a-f]{32}$/, 'the login page’s own bridge sends a token');
    });

    const attemptsFor = (where, tokens) =>
      tokens.flatMap(([kind, value]) =>
        ['cors', 'no-cors'].map((mode) => ({ name: `${where}, ${kind} token, ${mode}`, token: value, mode, path: `D:\\KSWJ\\forged-${where}-${kind}-${mode}` })),
      );

    test('a same-origin sub-frame has no bridge of its own and a forged call with a guessed token is refused', async () => {
      const attempts = attemptsFor('srcdoc', [['guessed', '0123456789abcdef0123456789abcdef'], ['empty', '']]);
      const report = await session.executeAsyncScript(`const done = arguments[arguments.length - 1];
        (${reportOfFrame})({ srcdoc: arguments[0] }).then(done);`, forgeryPage(attempts));
      assert.equal(report.timedOut, undefined, 'the frame reported');
      assert.equal(report.ownBridge, 'undefined');
      assert.equal(report.outcomes.length, attempts.length);
      report.outcomes.forEach(assertRefused);
      // Same origin: the refusal itself is readable and exact.
      assert.deepEqual(report.outcomes.filter((outcome) => outcome.name.endsWith(', cors')).map(({ reply, text }) => ({ reply, text })), [
        { reply: 'error', text: notAllowed('fs|mkdir') },
        { reply: 'error', text: notAllowed('fs|mkdir') },
      ]);
      assert.deepEqual(await createdOnDriveD(), ['admitted']);
    });

    test('a sub-frame of another origin has no bridge, cannot reach its parent’s, and cannot call even with this run’s token', async () => {
      const attempts = attemptsFor('foreign-frame', [['guessed', 'ffffffffffffffffffffffffffffffff'], ['real', token]]);
      pages.serve('/frame', forgeryPage(attempts));
      const report = await session.executeAsyncScript(`const done = arguments[arguments.length - 1];
        (${reportOfFrame})({ src: arguments[0] }).then(done);`, `${pages.origin}/frame`);
      assert.equal(report.timedOut, undefined, 'the frame reported');
      assert.equal(report.ownBridge, 'undefined');
      assert.match(report.parentBridge, /^inaccessible/);
      assert.equal(report.outcomes.length, attempts.length);
      report.outcomes.forEach(assertRefused);
      assert.deepEqual(await createdOnDriveD(), ['admitted']);
    });

    test('a page of another origin in a sub-frame is given neither the bridge nor the installation settings', async () => {
      pages.serve('/shown', `<!doctype html><title>shown</title><script>
        parent.postMessage({ forged: { ownBridge: typeof window.__KESTROVA__, metadata: JSON.stringify(window.__KESTROVA__?.metadata ?? null),
          text: document.documentElement.outerHTML } }, '*');</script>`);
      const report = await session.executeAsyncScript(`const done = arguments[arguments.length - 1];
        (${reportOfFrame})({ src: arguments[0] }).then(done);`, `${pages.origin}/shown`);
      assert.equal(report.timedOut, undefined, 'the frame reported');
      assert.equal(report.ownBridge, 'undefined');
      assert.equal(report.metadata, 'null');
      assert.ok(!report.text.includes(JUDGE_PASSWORD), 'the judge password is not shown to another origin');
    });
  });

  describe('navigations of the window away from the application', () => {

    before(async () => {
      await switchToLabel(session, 'login');
      await session.open(`${APP}/login`);
      // A mark that only this document carries: a page that was replaced, even by
      // the app's own page again, has lost it.
      await session.executeScript(() => {
        window.__e2eStays = 'this document';
      });
    });

    /** Waits for the host's next refusal after the `before`-th one; checks that the page is the same document. */
    async function assertStayed(name, before, logged) {
      assert.deepEqual(await waitForRefusal(hostOutput, before, name), { label: 'login', to: logged });
      const shown = await session.executeScript(() => ({ href: location.href, mark: window.__e2eStays, bridge: typeof window.__KESTROVA__ }));
      assert.deepEqual(shown, { href: `${APP}/login`, mark: 'this document', bridge: 'object' });
      assert.deepEqual(await invoke(session, 'path|normalize', { path: 'still/./here' }), { status: 'fulfilled', value: 'still/here' });
    }

    // The page itself navigates, as a clicked link or a script would.
    const targets = [
      { name: 'a page of another origin', address: () => `${pages.origin}/plain`, logged: () => pages.origin },
      { name: 'about:blank', address: () => 'about:blank', logged: () => 'about:' },
      { name: 'a data: page', address: () => 'data:text/html,<title>data</title><p>data</p>', logged: () => 'data:' },
    ];
    for (const { name, address, logged } of targets) {
      test(`the page's navigation to ${name} is refused: the window keeps the application’s page, with its state`, async () => {
        pages.serve('/plain', '<!doctype html><title>plain</title><p>another origin</p>');
        const before = navigationRefusals(hostOutput()).length;
        await session.executeScript((to) => {
          const link = document.createElement('a');
          link.href = to;
          document.body.appendChild(link);
          link.click();
          link.remove();
        }, address());
        await assertStayed(name, before, logged());
      });
    }

    test('the driver’s navigation to another origin is refused after its answer arrived, and the window stays', async () => {
      pages.serve('/asked-by-driver', '<!doctype html><title>plain</title><p>another origin</p>');
      const before = navigationRefusals(hostOutput()).length;
      // The driver waits for the load, which fails.
      await session.navigate(`${pages.origin}/asked-by-driver`);
      assert.ok(pages.requests.some((request) => request.path === '/asked-by-driver'), 'the navigation went as far as the other origin’s answer');
      await assertStayed('the driver’s navigation', before, pages.origin);
    });

    test('the application’s own pages still load in the window', async () => {
      // The sign-in page may replace its address as it boots (dropping the query): the document's place is what counts.
      const shown = await session.open(`${APP}/login?again=1`);
      assert.equal(shown.split('?')[0], `${APP}/login`);
      assert.equal(await session.executeScript(() => window.__e2eStays ?? 'a new document'), 'a new document');
    });
  });
});

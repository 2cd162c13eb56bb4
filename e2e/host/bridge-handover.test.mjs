// A second start while the main window is closed: the first copy has no
// `login` window to focus, must ignore the hand-over and go on serving the
// windows it has. Automated runs share the single-instance key
// "com.morvath.app.automation", so a second copy started with --automation
// hands over to the copy that WebDriver runs.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { invoke, invokeOk, switchToLabel } from '../harness/bridge-calls.mjs';
import { ensureWindowManager } from '../harness/display.mjs';
import { startHost } from '../harness/host-process.mjs';
import { startHostSession } from '../harness/host-session.mjs';
import { createInstallFolder } from '../harness/install-folder.mjs';
import { isRunning } from '../harness/processes.mjs';
import { createProfile } from '../harness/profile.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';
import { watchManagedWindows } from '../harness/window-watch.mjs';
import * as x11 from '../harness/x11.mjs';

describe('a hand-over while login is closed', () => {
  const teardown = createTeardown();
  let session;
  let hostPid;
  let profile;
  let installFolder;

  before(async () => {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    profile = await createProfile();
    teardown.add(() => profile.remove());
    installFolder = await createInstallFolder();
    teardown.add(() => installFolder.remove());
    const hostSession = await startHostSession({ installFolder, profile });
    teardown.add(() => hostSession.close());
    session = hostSession.session;
    hostPid = hostSession.hostPid;
    await session.open('app://localhost/login');
    const options = { label: 'dialog', url: '/dialog', width: 720, height: 300, title: '提示', decorations: false, alwaysOnTop: true, visible: true };
    await invokeOk(session, 'webview|create_webview_window', { options });
    // The dialog closes the main window, as the page's own close control would.
    await switchToLabel(session, 'dialog');
    await invokeOk(session, 'window|close', { label: 'login' });
    await waitFor('login to be gone', async () => (await session.windowHandles()).length === 1);
  });

  after(() => teardown.run());

  test('only the dialog is left open', async () => {
    assert.deepEqual(await invokeOk(session, 'window|get_all_windows'), ['dialog']);
    assert.deepEqual(await invoke(session, 'window|is_visible', { label: 'login' }), {
      status: 'rejected',
      reason: 'window not found: `login`',
    });
  });

  test('a second copy ends with status 0 and opens nothing; the first copy still answers from dialog', async () => {
    const watch = await watchManagedWindows();
    const second = await startHost({ executable: installFolder.executable, args: ['--automation'], profile });
    let status;
    try {
      status = await second.waitForExit(15_000);
    } finally {
      await second.stop();
    }
    const appeared = await watch.finish();
    assert.deepEqual(status, { code: 0, signal: null });
    assert.equal(second.stdout, '');
    assert.equal(second.stderr, '');
    assert.deepEqual(appeared.map(x11.hexId), []);

    assert.ok(await isRunning(hostPid), 'the first copy still runs');
    assert.deepEqual(await invokeOk(session, 'window|get_all_windows'), ['dialog']);
    assert.equal(await invokeOk(session, 'path|normalize', { path: 'D:\\KSWJ\\.\\answer' }), 'D:\\KSWJ\\answer');
    assert.equal(await invokeOk(session, 'window|is_visible', { label: 'dialog' }), true);
  });
});

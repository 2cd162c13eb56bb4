// One copy per user: a second start hands over to the first copy and ends.

import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { hostBinary } from '../harness/config.mjs';
import { ensureWindowManager } from '../harness/display.mjs';
import { startHost } from '../harness/host-process.mjs';
import { openOtherWindow } from '../harness/other-window.mjs';
import { createProfile } from '../harness/profile.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';
import { watchManagedWindows } from '../harness/window-watch.mjs';
import * as x11 from '../harness/x11.mjs';

describe('single instance', () => {
  const teardown = createTeardown();
  let profile;
  let first;
  let window;

  before(async () => {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    profile = await createProfile();
    teardown.add(() => profile.remove());
    first = await startHost({ executable: hostBinary(), profile });
    teardown.add(() => first.stop());
    window = await first.waitForWindow();
    await waitFor('the first copy to have the focus', async () => (await x11.activeWindow()) === window);
  });

  after(() => teardown.run());

  /** Starts a second copy and returns it once it has ended, with the windows that appeared meanwhile. */
  async function startSecondCopy(options = {}) {
    const watch = await watchManagedWindows();
    const second = await startHost({ executable: hostBinary(), profile, ...options });
    let status;
    try {
      status = await second.waitForExit(15_000);
    } finally {
      await second.stop();
    }
    const appeared = await watch.finish();
    return { second, status, appeared };
  }

  test('a second start ends with status 0, prints nothing and shows no window', async () => {
    const { second, status, appeared } = await startSecondCopy();
    assert.deepEqual(status, { code: 0, signal: null });
    assert.equal(second.stdout, '');
    assert.equal(second.stderr, '');
    assert.deepEqual(appeared.map(x11.hexId), []);
    assert.equal(first.hasExited, false, 'the first copy still runs');
    assert.deepEqual(await x11.managedWindowsOfPid(first.pid), [window]);
  });

  test('a second start gives the focus back to the first copy’s window', async () => {
    const other = await openOtherWindow('took the focus from the host');
    try {
      await x11.activate(other.id);
      await waitFor('the other window to take the focus', async () => (await x11.activeWindow()) === other.id);

      const { status } = await startSecondCopy();
      assert.equal(status.code, 0);
      await waitFor('the first copy’s window to get the focus back', async () => (await x11.activeWindow()) === window);
    } finally {
      await other.close();
    }
  });

  test('arguments and working folder of a second start change nothing', async () => {
    const elsewhere = await mkdtemp(join(tmpdir(), 'kestrova-second-cwd-'));
    try {
      const args = ['/home', '--automation=no', 'https://example.invalid/', 'file:///etc/passwd', '--fullscreen=false', ''];
      const { second, status, appeared } = await startSecondCopy({ args, cwd: elsewhere });
      assert.deepEqual(status, { code: 0, signal: null });
      assert.equal(second.stdout, '');
      assert.deepEqual(appeared.map(x11.hexId), []);
    } finally {
      await rm(elsewhere, { recursive: true, force: true });
    }
    assert.equal(first.hasExited, false, 'the first copy still runs');
    assert.deepEqual(await x11.managedWindowsOfPid(first.pid), [window]);
    assert.equal(await x11.title(window), 'Kestrova');
    const state = await x11.wmState(window);
    // Full screen stays; always-on-top is the front end's to clear once it has booted.
    assert.ok(state.includes('_NET_WM_STATE_FULLSCREEN'), `state: ${state}`);
    assert.deepEqual(await x11.geometry(window), { x: 0, y: 0, ...(await x11.screenSize()) });
    assert.equal(first.stdout, '安全模式已启用 (生产模式)\n', 'the first copy printed nothing more');
  });
});

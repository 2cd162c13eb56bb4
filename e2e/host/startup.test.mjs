// Start-up of the host as a user starts it: the start-up line, and the main
// window hardened against leaving the exam (full screen, on top, frameless,
// focused, deaf to Alt+F4).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { hostBinary } from '../harness/config.mjs';
import { ensureWindowManager } from '../harness/display.mjs';
import { startHost } from '../harness/host-process.mjs';
import { openOtherWindow } from '../harness/other-window.mjs';
import { createProfile } from '../harness/profile.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';
import * as x11 from '../harness/x11.mjs';

const STARTUP_LINE = '安全模式已启用 (生产模式)';

// _MOTIF_WM_HINTS function bits (MWM_FUNC_*).
const MWM_FUNC_ALL = 1;
const MWM_FUNC_RESIZE = 2;
const MWM_FUNC_MINIMIZE = 8;
const MWM_FUNC_MAXIMIZE = 16;
const MWM_FUNC_CLOSE = 32;

describe('host start-up', () => {
  const teardown = createTeardown();
  let host;
  let window;

  before(async () => {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    const profile = await createProfile();
    teardown.add(() => profile.remove());
    host = await startHost({ executable: hostBinary(), profile });
    teardown.add(() => host.stop());
    window = await host.waitForWindow();
  });

  after(() => teardown.run());

  test('shows exactly one window, titled Kestrova', async () => {
    assert.deepEqual(await x11.managedWindowsOfPid(host.pid), [window]);
    assert.equal(await x11.title(window), 'Kestrova');
  });

  // The host makes the window keep-above at start; the front end clears that
  // once it has booted (the boot suite checks both in an automated session).
  test('the window covers the screen', async () => {
    const state = await waitFor('the window to be full screen', async () => {
      const atoms = await x11.wmState(window);
      return atoms.includes('_NET_WM_STATE_FULLSCREEN') ? atoms : false;
    });
    assert.ok(state.includes('_NET_WM_STATE_FULLSCREEN'));
    const screen = await x11.screenSize();
    assert.deepEqual(await x11.geometry(window), { x: 0, y: 0, ...screen });
  });

  test('the window has no decorations and offers no resize, minimise, maximise or close', async () => {
    const hints = await x11.motifHints(window);
    assert.ok(hints, 'the window sets _MOTIF_WM_HINTS');
    assert.equal(hints.decorations, 0);
    assert.notEqual(hints.functions, null, 'the hints restrict the window manager functions');
    const forbidden = MWM_FUNC_ALL | MWM_FUNC_RESIZE | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE;
    assert.equal(hints.functions & forbidden, 0, `functions 0x${hints.functions.toString(16)} allow more than moving`);
  });

  test('the window has the focus', async () => {
    await waitFor('the host window to become the active window', async () => (await x11.activeWindow()) === window);
  });

  test('Alt+F4 leaves the window open', async () => {
    // Shows that Alt+F4 reaches the window manager's close binding here: an
    // ordinary window is closed by it.
    const ordinary = await openOtherWindow('closed by Alt+F4');
    try {
      await x11.activate(ordinary.id);
      await waitFor('the ordinary window to be active', async () => (await x11.activeWindow()) === ordinary.id);
      await x11.pressKeys('alt+F4');
      await waitFor('Alt+F4 to close the ordinary window', async () => !(await x11.clientList()).includes(ordinary.id));
    } finally {
      await ordinary.close();
    }

    await x11.activate(window);
    await waitFor('the host window to be active', async () => (await x11.activeWindow()) === window);
    await x11.pressKeys('alt+F4');

    // The window manager handles input in order: once a later Alt+F4 has
    // closed another window, the host's close request has long been sent.
    const later = await openOtherWindow('closed after the host was asked to close');
    try {
      await x11.activate(later.id);
      await waitFor('the later window to be active', async () => (await x11.activeWindow()) === later.id);
      await x11.pressKeys('alt+F4');
      await waitFor('Alt+F4 to close the later window', async () => !(await x11.clientList()).includes(later.id));
    } finally {
      await later.close();
    }
    assert.ok((await x11.clientList()).includes(window), 'the host window is still managed');
    assert.equal(host.hasExited, false, 'the host still runs');
  });

  test('the start-up line is written once, alone, on standard output over the whole run', async () => {
    await host.waitForStdout(STARTUP_LINE);
    await host.stop();
    // Ended by the test, not by itself: the window was never closed.
    assert.equal(host.exitStatus.signal, 'SIGTERM');
    assert.equal(host.stdout, `${STARTUP_LINE}\n`);
  });
});

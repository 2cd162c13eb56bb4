// Windows the front end opens by label, their options as the window manager
// sees them, the answer strip's size and position, and the storage that the
// windows share.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { startAutomatedHost } from '../harness/automated-host.mjs';
import { invoke, invokeOk, listenInPage, receivedEvents, switchToLabel, waitForEvents } from '../harness/bridge-calls.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';
import { WINDOW_OPTIONS } from '../harness/window-options.mjs';
import * as x11 from '../harness/x11.mjs';

// The route a window was asked to show: its own address, or the sign-in page
// the client's guard sends a window without a sign-in to, naming the route.
function routeShown(address) {
  const url = new URL(address);
  if (url.protocol !== 'app:' || url.host !== 'localhost') return address;
  return url.pathname === '/login' && url.searchParams.has('redirect') ? url.searchParams.get('redirect') : url.pathname;
}

const APP = 'app://localhost';
const CREATED = 'kestrova://created';
const FAILED = 'kestrova://error';

describe('windows opened by label', () => {
  const teardown = createTeardown();
  let session;
  let hostPid;

  /** The managed window of the host titled `title`, once the window manager manages it. */
  function managedWindowTitled(title) {
    return waitFor(`a managed window titled "${title}"`, async () => {
      for (const id of await x11.managedWindowsOfPid(hostPid)) {
        if ((await x11.title(id)) === title) {
          return id;
        }
      }
      return null;
    });
  }

  async function frameExtents(id) {
    const [left, right, top, bottom] = (await x11.property(id, '_NET_FRAME_EXTENTS')) ?? [0, 0, 0, 0];
    return { left, right, top, bottom };
  }

  /** From login: listens for the outcome events bound to `label`, then asks for the window. */
  async function openFromLogin(label) {
    await switchToLabel(session, 'login');
    await listenInPage(session, { key: `${label}-created`, event: CREATED, target: label });
    await listenInPage(session, { key: `${label}-failed`, event: FAILED, target: label });
    return invoke(session, 'webview|create_webview_window', { options: WINDOW_OPTIONS[label] });
  }

  before(async () => {
    ({ session, hostPid } = await startAutomatedHost(teardown));
    await session.open(`${APP}/login`);
  });

  after(() => teardown.run());

  test('systemSetting opens centred, framed, 1340×680, as a new window of the session', async () => {
    const handlesBefore = await session.windowHandles();
    assert.deepEqual(await openFromLogin('systemSetting'), { status: 'fulfilled', value: null });
    assert.deepEqual(await waitForEvents(session, 'systemSetting-created'), [{ event: CREATED, payload: null }]);

    const id = await managedWindowTitled('Windows 设置');
    const geometry = await waitFor('systemSetting at its size', async () => {
      const current = await x11.geometry(id);
      return current.width === 1340 && current.height === 680 ? current : null;
    });
    const frame = await frameExtents(id);
    assert.ok(frame.top > 0, `a title bar: ${JSON.stringify(frame)}`);
    assert.ok(!(await x11.wmState(id)).includes('_NET_WM_STATE_ABOVE'));
    const screen = await x11.screenSize();
    // Centred as a whole, frame included: the client may sit off centre by the frame.
    const offCentreX = Math.abs(geometry.x + geometry.width / 2 - screen.width / 2);
    const offCentreY = Math.abs(geometry.y + geometry.height / 2 - screen.height / 2);
    assert.ok(offCentreX <= frame.left + frame.right && offCentreY <= frame.top + frame.bottom, `at ${JSON.stringify(geometry)}`);

    const handle = await switchToLabel(session, 'systemSetting');
    assert.ok(!handlesBefore.includes(handle), 'a new window handle');
    assert.equal(routeShown(await session.currentUrl()), '/systemSetting');
  });

  test('dialog opens hidden, 720×300; shown, it is frameless and above the others', async () => {
    const handlesBefore = await session.windowHandles();
    assert.deepEqual(await openFromLogin('dialog'), { status: 'fulfilled', value: null });
    assert.deepEqual(await waitForEvents(session, 'dialog-created'), [{ event: CREATED, payload: null }]);
    assert.deepEqual(await invokeOk(session, 'window|is_visible', { label: 'dialog' }), false);
    const titles = await Promise.all((await x11.managedWindowsOfPid(hostPid)).map(x11.title));
    assert.ok(!titles.includes('提示'), `no dialog on the screen yet: ${titles}`);

    const handle = await switchToLabel(session, 'dialog');
    assert.ok(!handlesBefore.includes(handle), 'a new window handle');
    assert.equal(routeShown(await session.currentUrl()), '/dialog');

    await switchToLabel(session, 'login');
    await invokeOk(session, 'window|show', { label: 'dialog' });
    const id = await managedWindowTitled('提示');
    await waitFor('the dialog at its size', async () => {
      const { width, height } = await x11.geometry(id);
      return width === 720 && height === 300;
    });
    assert.deepEqual(await frameExtents(id), { left: 0, right: 0, top: 0, bottom: 0 });
    // Every window's boot clears always-on-top; the dialog's page sets it again.
    await waitFor('the booted dialog no longer above', async () =>
      !(await x11.wmState(id)).includes('_NET_WM_STATE_ABOVE'));
    await invokeOk(session, 'window|set_always_on_top', { label: 'dialog', value: true });
    await waitFor('the dialog above the others', async () =>
      (await x11.wmState(id)).includes('_NET_WM_STATE_ABOVE'));
    assert.equal(await invokeOk(session, 'window|is_visible', { label: 'dialog' }), true);
  });

  test('asking for dialog again fails, the error event reaches its listener, and the open dialog stays', async () => {
    const handlesBefore = (await session.windowHandles()).sort();
    const text = 'a window with the label `dialog` already exists';
    assert.deepEqual(await openFromLogin('dialog'), { status: 'rejected', reason: text });
    assert.deepEqual(await waitForEvents(session, 'dialog-failed'), [{ event: FAILED, payload: text }]);
    assert.deepEqual(await receivedEvents(session, 'dialog-created'), []);
    assert.deepEqual((await invokeOk(session, 'window|get_all_windows')).sort(), ['dialog', 'login', 'systemSetting']);
    assert.deepEqual((await session.windowHandles()).sort(), handlesBefore);
    assert.equal(await invokeOk(session, 'window|is_visible', { label: 'dialog' }), true);
  });

  test('local storage is shared between the windows', async () => {
    await switchToLabel(session, 'login');
    await session.executeScript(() => localStorage.setItem('e2e-shared', JSON.stringify({ from: 'login', 题号: 7 })));
    await switchToLabel(session, 'systemSetting');
    assert.deepEqual(JSON.parse(await session.executeScript(() => localStorage.getItem('e2e-shared'))), { from: 'login', 题号: 7 });
    await session.executeScript(() => localStorage.setItem('e2e-answer', 'written in systemSetting'));
    await switchToLabel(session, 'login');
    assert.equal(await session.executeScript(() => localStorage.getItem('e2e-answer')), 'written in systemSetting');
  });

  test('login leaves full screen for a 1020×320 strip that set_position moves to the foot of the screen', async () => {
    await switchToLabel(session, 'login');
    const id = await managedWindowTitled('Kestrova');
    await waitFor('login to start full screen', async () => (await x11.wmState(id)).includes('_NET_WM_STATE_FULLSCREEN'));
    await invokeOk(session, 'window|set_fullscreen', { label: 'login', value: false });
    await invokeOk(session, 'window|set_size', { label: 'login', value: { Logical: { width: 1020, height: 320 } } });
    await waitFor('login at 1020×320', async () => {
      const { width, height } = await x11.geometry(id);
      return width === 1020 && height === 320;
    });
    assert.ok(!(await x11.wmState(id)).includes('_NET_WM_STATE_FULLSCREEN'));
    assert.equal(await invokeOk(session, 'window|is_fullscreen', { label: 'login' }), false);

    const screen = await x11.screenSize();
    const foot = { x: (screen.width - 1020) / 2, y: screen.height - 320 };
    await invokeOk(session, 'window|set_position', { label: 'login', value: { Logical: foot } });
    const placed = await waitFor('login at the foot of the screen', async () => {
      const geometry = await x11.geometry(id);
      return geometry.x === foot.x && geometry.y === foot.y ? geometry : null;
    });
    assert.deepEqual(placed, { ...foot, width: 1020, height: 320 });
    assert.deepEqual(await invokeOk(session, 'window|outer_position', { label: 'login' }), foot);
    assert.deepEqual(await invokeOk(session, 'window|inner_size', { label: 'login' }), { width: 1020, height: 320 });
  });

  test('leaving full screen again gives login at least its 1280×720 minimum', async () => {
    await switchToLabel(session, 'login');
    const id = await managedWindowTitled('Kestrova');
    await invokeOk(session, 'window|set_fullscreen', { label: 'login', value: true });
    await waitFor('login back in full screen', async () => (await x11.wmState(id)).includes('_NET_WM_STATE_FULLSCREEN'));
    await invokeOk(session, 'window|set_fullscreen', { label: 'login', value: false });
    const left = await waitFor('login out of full screen', async () => {
      const geometry = await x11.geometry(id);
      const state = await x11.wmState(id);
      const settled = geometry.width >= 1280 && geometry.height >= 720 && geometry.width < 1920;
      return !state.includes('_NET_WM_STATE_FULLSCREEN') && settled ? geometry : null;
    });
    assert.deepEqual({ width: left.width, height: left.height }, { width: 1280, height: 720 });
  });
});

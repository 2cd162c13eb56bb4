// The client core boots in the real host: the main window is created keep-above
// (before any page has loaded), and once the front end has booted it is no
// longer above and the boot's console notes have been written.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { startAutomatedHost } from '../harness/automated-host.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';
import * as x11 from '../harness/x11.mjs';

const NOT_ON_TOP_NOTES = ['开发/调试模式：已禁用窗口置顶', '开发模式：已禁用窗口置顶'];

describe('the client core boots in the main window', () => {
  const teardown = createTeardown();
  let hostSession;
  let window;

  before(async () => {
    ({ hostSession } = await startAutomatedHost(teardown));
    window = await waitFor('the main window', async () => {
      const windows = await x11.managedWindowsOfPid(hostSession.hostPid);
      return windows.length === 1 ? windows[0] : null;
    });
  });
  after(() => teardown.run());

  test('before any page the main window is kept above; after the boot it is not', async () => {
    await waitFor('the new main window above the others', async () =>
      (await x11.wmState(window)).includes('_NET_WM_STATE_ABOVE'));
    await hostSession.session.open('app://localhost/login');
    await waitFor('the booted main window no longer above', async () =>
      !(await x11.wmState(window)).includes('_NET_WM_STATE_ABOVE'));
    assert.ok((await x11.wmState(window)).includes('_NET_WM_STATE_FULLSCREEN'));
  });

  test('the boot wrote its console notes and ended on the sign-in page', async () => {
    for (const note of NOT_ON_TOP_NOTES) {
      await waitFor(`the console note "${note}"`, async () => hostSession.driver.output.includes(note));
    }
    const address = new URL(await hostSession.session.currentUrl());
    assert.equal(address.pathname, '/login');
    assert.equal(await hostSession.session.executeScript(() => document.querySelector('#app') !== null), true);
  });
});

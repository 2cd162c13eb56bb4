// The mall's pick-up desk in the real host: the web view offers no serial ports, so "连接扫码枪"
// tells the user to change browsers and leaves the desk as it was (no scanner, typed look-ups
// still there).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { goTo, present, startConsoleHost } from '../harness/console-session.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

const DESK = '/mall/trade/order/pick-up';
const NO_SERIAL = '浏览器不支持扫码枪连接，请更换浏览器重试';

/** The state of the desk's scanner buttons. */
function scannerButtons(session) {
  return session.executeScript(() => {
    const button = (name) => document.querySelector(`.el-button[data-action="${name}"]`);
    return {
      connect: button('connect-scanner') ? !button('connect-scanner').disabled : null,
      disconnect: button('disconnect-scanner') ? !button('disconnect-scanner').disabled : null,
    };
  });
}

describe('the pick-up desk in the real host', { concurrency: false }, () => {
  const teardown = createTeardown();
  let host;

  before(async () => {
    ({ host } = await startConsoleHost(teardown));
  });
  after(() => teardown.run());

  test('the scanner button, without serial ports in the web view, shows the message and connects nothing', async () => {
    await goTo(host.session, DESK);
    // The administrator is bound to stores, so the button is enabled once the desk has loaded them.
    await waitFor('the desk with its stores', async () => (await scannerButtons(host.session)).connect === true);
    assert.equal(await host.session.executeScript(() => 'serial' in navigator), false, 'the web view offers no serial ports');
    await host.session.executeScript(() => document.querySelector('.el-button[data-action="connect-scanner"]').click());
    await waitFor('the message', () => present(host.session, '.el-message', NO_SERIAL));
    assert.deepEqual(await scannerButtons(host.session), { connect: true, disconnect: false });
    assert.equal(await host.session.executeScript(() => location.pathname), DESK);
  });
});

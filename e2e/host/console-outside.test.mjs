// Outside pages reached from the console in the real host: a payment provider's page ("url" mode of
// the cashier) and a social platform's authorisation page open in the system browser through the
// opener, while the console stays where it was, signed in (the cashier still watching its order).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { consoleCall } from '../harness/console-calls.mjs';
import { goTo, present, startConsoleHost } from '../harness/console-session.mjs';
import { logMark, requestsTo } from '../harness/exam-evidence.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

const ORDER_READ = '/admin-api/pay/order/get';
const SUBMIT = '/admin-api/pay/order/submit';
const SOCIAL_REDIRECT = '/admin-api/system/auth/social-auth-redirect';

/** Where the window is and whether it still holds the console's sign-in. */
function windowState(session) {
  return session.executeScript(() => ({ href: location.href, path: location.pathname, signedIn: Boolean(localStorage.getItem('ACCESS_TOKEN')) }));
}

/** Waits for the opener's next start after the `before` ones; resolves with its arguments. */
async function nextOpened(host, before) {
  const started = await waitFor('the system browser started', async () => {
    const all = await host.pc.opener.recordings();
    return all.length > before ? all.slice(before) : false;
  });
  assert.equal(started.length, 1, JSON.stringify(started));
  return started[0];
}

/** A waiting order of the room's demo app. */
async function waitingOrder(room) {
  const response = await fetch(`${room.server.url}/__control/console/pay/orders`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ subject: '网络工程实训（套餐）', price: 2990 }),
  });
  return (await response.json()).id;
}

describe('outside pages from the console in the real host', { concurrency: false }, () => {
  const teardown = createTeardown();
  let room;
  let host;
  let token;

  before(async () => {
    let tokens;
    ({ room, host, tokens } = await startConsoleHost(teardown));
    token = tokens.accessToken;
  });
  after(() => teardown.run());

  test('the cashier’s provider page opens in the system browser; the console stays on the cashier and polls', async () => {
    const channel = { appId: 1, code: 'alipay_pc' };
    if (!(await consoleCall(room, 'GET', `/pay/channel/get?appId=${channel.appId}&code=${channel.code}`, { token }))) {
      await consoleCall(room, 'POST', '/pay/channel/create', {
        token,
        body: {
          ...channel,
          status: 0,
          feeRate: 0,
          remark: '',
          config: JSON.stringify({ appId: '2021000122670003', serverUrl: 'https://openapi.alipay.com/gateway.do', signType: 'RSA2', mode: 1, privateKey: 'k', alipayPublicKey: 'p' }),
        },
      });
    }
    const id = await waitingOrder(room);
    const mark = logMark(room.server);
    await goTo(host.session, `/pay/cashier?id=${id}`);
    await waitFor('the cashier', () => present(host.session, '[data-pay-channel="alipay_pc"]'));
    const openedBefore = (await host.pc.opener.recordings()).length;

    await host.session.executeScript(() => document.querySelector('[data-pay-channel="alipay_pc"]').click());
    const opened = await nextOpened(host, openedBefore);
    assert.equal(requestsTo(room.server, SUBMIT, { method: 'POST', since: mark }).length, 1);
    assert.ok(opened.some((arg) => arg.startsWith('https://openapi.alipay.com/')), JSON.stringify(opened));

    // The window is still the console's cashier, signed in, and the order is still watched.
    const readsBefore = requestsTo(room.server, ORDER_READ, { since: mark }).length;
    await waitFor('a poll after the page opened', () => requestsTo(room.server, ORDER_READ, { since: mark }).length > readsBefore);
    const state = await windowState(host.session);
    assert.ok(state.href.startsWith('app://localhost/'), state.href);
    assert.equal(state.path, '/pay/cashier');
    assert.equal(state.signedIn, true);
  });

  test('a social platform’s authorisation page opens in the system browser; the profile stays', async () => {
    const mark = logMark(room.server);
    await goTo(host.session, '/user/profile');
    await waitFor('the profile', () => present(host.session, '#tab-userSocial'));
    await host.session.executeScript(() => document.querySelector('#tab-userSocial').click());
    await waitFor('an unbound platform', () => present(host.session, '.profile-social .el-table__body tr', '未绑定'));
    const openedBefore = (await host.pc.opener.recordings()).length;
    await host.session.executeScript(() =>
      [...document.querySelectorAll('.profile-social .el-table__body tr')]
        .find((row) => row.textContent.includes('钉钉'))
        .querySelector('.el-button')
        .click(),
    );
    await waitFor('the authorisation page asked for', () => requestsTo(room.server, SOCIAL_REDIRECT, { since: mark }).length === 1);
    const opened = await nextOpened(host, openedBefore);
    const page = opened.find((arg) => arg.startsWith(room.server.url));
    assert.ok(page, JSON.stringify(opened));
    // The platform is asked to send its answer back to the profile in the app.
    assert.match(new URL(page).searchParams.get('redirect_uri'), /^app:\/\/localhost\/user\/profile\?type/);
    const state = await windowState(host.session);
    assert.ok(state.href.startsWith('app://localhost/'), state.href);
    assert.equal(state.path, '/user/profile');
    assert.equal(state.signedIn, true);
  });
});

// Every page of the console's menu tree in the real host, signed in as the administrator: each
// paints its frame, makes its first request to the exam server, raises no error on the page and
// leaves the window on the app's origin. The pages come from the menu tree the room serves, so
// console areas that land later join the pass without a change here.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { consoleCall } from '../harness/console-calls.mjs';
import { goTo, startConsoleHost } from '../harness/console-session.mjs';
import { menuPages } from '../harness/console-menus.mjs';
import { logMark } from '../harness/exam-evidence.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

// WebKit refuses a page more than 100 history entries in 10 seconds (pushState then throws and the
// route is lost); a route may take two with its redirect, so the sweep keeps to 40 in 10 seconds.
const ROUTES_PER_WINDOW = 40;
const WINDOW_MS = 10_000;

/** Waits until one more route keeps the sweep under WebKit's history limit; `taken` holds the earlier routes' times. */
async function underHistoryLimit(taken) {
  const oldest = taken.at(-ROUTES_PER_WINDOW);
  if (oldest !== undefined) await waitFor('room under the history limit', () => Date.now() - oldest >= WINDOW_MS, { deadlineMs: WINDOW_MS + 1_000 });
  taken.push(Date.now());
}

const APP_ORIGIN = 'app://localhost/';

/** Pages that ask the server nothing until the user acts: they need only paint without an error. */
const QUIET_PAGES = new Set([
  '/dashboard/workplace',
  '/dashboard/analysis',
  '/sign-in/social-login',
  '/exception/403',
  '/exception/404',
  '/report/goview',
  '/report/jmreport',
  '/ai/write',
  '/ai/mindmap',
  '/ai/music',
  '/infra/build',
]);

/** In the page: records errors, rejections and console errors from now on, and a marker that a reload would lose. */
function watchPage(session) {
  return session.executeScript(() => {
    window.__consolePass = { errors: [] };
    const note = (text) => window.__consolePass.errors.push(text);
    window.addEventListener('error', (event) => note(`error: ${event.message}`));
    window.addEventListener('unhandledrejection', (event) => note(`unhandled rejection: ${event.reason?.message ?? event.reason}`));
    const original = console.error.bind(console);
    console.error = (...args) => {
      note(`console.error: ${args.map((arg) => (arg instanceof Error ? arg.message : String(arg))).join(' ')}`);
      original(...args);
    };
  });
}

/** What the page shows of the route `path`: whether it is current, painted, still watched and where the window is. */
function pageState(session, path) {
  return session.executeScript((wanted) => {
    const router = document.querySelector('#app')?.__vue_app__?.config.globalProperties.$router;
    const view = document.querySelector('.v-app-view')?.firstElementChild;
    const box = view?.getBoundingClientRect();
    return {
      href: location.href,
      watched: window.__consolePass !== undefined,
      current: router?.currentRoute.value.path === wanted,
      painted: box !== undefined && box.width > 0 && box.height > 0,
      errors: window.__consolePass?.errors.splice(0) ?? [],
    };
  }, path);
}

describe('every console page in the real host', { concurrency: false }, () => {
  const teardown = createTeardown();
  let room;
  let host;
  let pages;

  before(async () => {
    let tokens;
    ({ room, host, tokens } = await startConsoleHost(teardown));
    const info = await consoleCall(room, 'GET', '/system/auth/get-permission-info', { token: tokens.accessToken });
    pages = menuPages(info.menus);
    await goTo(host.session, '/index');
    await watchPage(host.session);
  });
  after(() => teardown.run());

  test('each page paints, asks the server, raises no error and keeps the window on the app', async (t) => {
    assert.ok(pages.length > 0, 'the menu tree has pages');
    t.diagnostic(`${pages.length} pages of the menu tree`);
    const faults = [];
    const routesTaken = [];
    for (const page of pages) {
      const mark = logMark(room.server);
      await underHistoryLimit(routesTaken);
      await goTo(host.session, page.path);
      const asked = () => room.server.log.all().some((entry) => entry.seq > mark && entry.path.startsWith('/admin-api/') && entry.method !== 'OPTIONS');
      const errors = [];
      let state;
      try {
        state = await waitFor(`${page.name} to show`, async () => {
          const seen = await pageState(host.session, page.path);
          errors.push(...seen.errors);
          const settled = seen.current && seen.painted && (QUIET_PAGES.has(page.path) || asked());
          return settled || !seen.watched || !seen.href.startsWith(APP_ORIGIN) ? seen : false;
        }, { deadlineMs: 15_000 });
      } catch {
        const seen = await pageState(host.session, page.path);
        const missing = [!seen.current && 'not current', !seen.painted && 'not painted', !asked() && 'no request'].filter(Boolean);
        faults.push(`${page.name} ${page.path}: ${missing.join(', ')}${errors.length > 0 ? ` (${errors.join(' | ')})` : ''}`);
        continue;
      }
      if (!state.watched || !state.href.startsWith(APP_ORIGIN)) {
        faults.push(`${page.name} ${page.path}: the window left the app for ${state.href}`);
        break;
      }
      if (errors.length > 0) faults.push(`${page.name} ${page.path}: ${errors.join(' | ')}`);
    }
    assert.deepEqual(faults, [], `${faults.length} of ${pages.length} pages`);
  });
});

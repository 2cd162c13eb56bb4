// Infrastructure tools in the real host's `login` window: a monitoring frame shows the exam
// server's own page (not a second copy of the client, whose start would sign the administrator
// out), and a file's "下载" (save dialog) and "预览" (system browser) leave the console where it is,
// signed in.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { goTo, startConsoleHost } from '../harness/console-session.mjs';
import { logMark, requestsTo } from '../harness/exam-evidence.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';
import { activate, managedWindowsOfPid, pressKeys, title } from '../harness/x11.mjs';

const LOGOUT = '/admin-api/system/auth/logout';

/** Where the console is and whether it still holds the sign-in. */
function consoleState(session) {
  return session.executeScript(() => ({ path: location.pathname, signedIn: Boolean(localStorage.getItem('ACCESS_TOKEN')) }));
}

/** The first file row of `type` with its name and URL, once listed. */
function fileRow(session, type) {
  return waitFor(`a ${type} file listed`, () =>
    session.executeScript((wanted) => {
      const row = [...document.querySelectorAll('.crud-list .el-table__body tr.el-table__row')].find((tr) => tr.textContent.includes(wanted));
      if (!row) return false;
      const cells = [...row.querySelectorAll('td')].map((td) => td.textContent.trim());
      return { name: cells[0], url: cells[2] };
    }, type),
  );
}

function clickInRow(session, text, action) {
  return session.executeScript(
    (wanted, name) => {
      const row = [...document.querySelectorAll('.crud-list .el-table__body tr.el-table__row')].find((tr) => tr.textContent.includes(wanted));
      row.querySelector(`[data-action="${name}"]`).click();
    },
    text,
    action,
  );
}

describe('infrastructure tools in the real host', { concurrency: false }, () => {
  const teardown = createTeardown();
  let room;
  let host;

  before(async () => {
    ({ room, host } = await startConsoleHost(teardown));
  });
  after(() => teardown.run());

  test('a monitoring frame shows the exam server’s page and the console stays signed in', async () => {
    const mark = logMark(room.server);
    await goTo(host.session, '/infra/druid');
    const src = await waitFor('the frame', () =>
      host.session.executeScript(() => document.querySelector('.kestrova-iframe__frame')?.getAttribute('src') ?? false),
    );
    assert.equal(src, `${room.server.url}/druid/index.html`);
    await waitFor('the framed page served', () => requestsTo(room.server, '/druid/index.html', { since: mark }).length > 0);
    await waitFor('the frame loaded', () => host.session.executeScript(() => document.querySelector('.kestrova-iframe .el-loading-mask') === null));
    assert.deepEqual(await consoleState(host.session), { path: '/infra/druid', signedIn: true });
    assert.equal(requestsTo(room.server, LOGOUT, { since: mark }).length, 0);
  });

  test('a file’s 下载 saves it through the save dialog and 预览 opens the system browser; the console stays', async () => {
    const mark = logMark(room.server);
    await goTo(host.session, '/infra/file/file');
    const text = await fileRow(host.session, 'text/plain');
    const target = join(host.pc.profile.env.HOME, 'Downloads', text.name);
    const outputBefore = host.hostOutput().length;
    const known = await managedWindowsOfPid(host.hostPid);
    await clickInRow(host.session, 'text/plain', 'download');
    const dialog = await waitFor('the save dialog', async () => {
      for (const id of await managedWindowsOfPid(host.hostPid)) if (!known.includes(id) && (await title(id)) === '保存文件') return id;
      return false;
    });
    await activate(dialog);
    await pressKeys('Return');
    await waitFor('the download to finish', () => host.hostOutput().slice(outputBefore).includes(`kestrova: downloaded ${target}`));
    assert.ok(existsSync(target));
    assert.deepEqual(await consoleState(host.session), { path: '/infra/file/file', signedIn: true });

    const pdf = await fileRow(host.session, 'application/pdf');
    const openedBefore = (await host.pc.opener.recordings()).length;
    await clickInRow(host.session, 'application/pdf', 'preview');
    const opened = await waitFor('the system browser started', async () => {
      const all = await host.pc.opener.recordings();
      return all.length > openedBefore ? all : false;
    });
    assert.ok(pdf.url.startsWith(room.server.url), pdf.url);
    assert.ok(opened.some((args) => args.includes(pdf.url)), JSON.stringify(opened));
    assert.deepEqual(await consoleState(host.session), { path: '/infra/file/file', signedIn: true });
    assert.equal(requestsTo(room.server, LOGOUT, { since: mark }).length, 0);
  });
});

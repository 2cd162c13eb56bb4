// Downloads in the real host. An export made in the `login` window the way the console's lists
// save one (the exam server's file fetched, then a link with the list's file name clicked) goes
// through the save dialog, which proposes that name in the user's download folder, and the file
// holds the server's rows; so does the post list page's own 导出. A window without the download
// grant has its download refused, and the user is told.

import assert from 'node:assert/strict';
import { readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import ExcelJS from 'exceljs';
import { CONSOLE_SCHOOL, consoleCall } from '../harness/console-calls.mjs';
import { click, goTo, present, signInConsole } from '../harness/console-session.mjs';
import { startExamHost, startExamRoomWhenFree } from '../harness/exam-setup.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';
import { activate, managedWindowsOfPid, pressKeys, title } from '../harness/x11.mjs';

const FILE_NAME = '岗位列表.xls';

/** In the page: fetches the post list's export and saves it through a download link, as the console does. */
async function startExport(session, room, token) {
  const outcome = await session.evaluate(
    async (address, bearer, tenantId, fileName) => {
      const reply = await fetch(address, { headers: { authorization: `Bearer ${bearer}`, 'tenant-id': tenantId } });
      if (!reply.ok) throw new Error(`export answered ${reply.status}`);
      const link = document.createElement('a');
      link.href = URL.createObjectURL(await reply.blob());
      link.download = fileName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      return 'clicked';
    },
    `${room.server.url}/admin-api/system/post/export-excel`,
    token,
    String(CONSOLE_SCHOOL.tenantId),
    FILE_NAME,
  );
  assert.deepEqual(outcome, { status: 'fulfilled', value: 'clicked' });
}

/** The host's window titled `wanted` that was not there before (`known`). */
function newHostWindowTitled(hostPid, wanted, known = []) {
  return waitFor(`a window “${wanted}” of the host`, async () => {
    for (const id of await managedWindowsOfPid(hostPid)) {
      if (!known.includes(id) && (await title(id)) === wanted) return id;
    }
    return false;
  });
}

/** Checks that the spreadsheet at `path` lists every post of the room's list. */
async function assertPostsIn(path, room, token) {
  const book = new ExcelJS.Workbook();
  await book.xlsx.readFile(path);
  const cells = [];
  book.worksheets[0].eachRow((row) => cells.push(...row.values.filter((value) => typeof value === 'string')));
  const posts = await consoleCall(room, 'GET', '/system/post/page?pageNo=1&pageSize=100', { token });
  assert.ok(posts.list.length > 0);
  for (const post of posts.list) assert.ok(cells.includes(post.name), `the file lists the post ${post.name}`);
}

describe('downloads in the real host', { concurrency: false }, () => {
  const teardown = createTeardown();
  let room;
  let host;
  let token;

  before(async () => {
    const examRoom = await startExamRoomWhenFree();
    teardown.add(() => examRoom.stop());
    room = examRoom.room;
    host = await startExamHost(teardown, examRoom);
    await host.session.open('app://localhost/login');
    token = (await consoleCall(room, 'POST', '/system/auth/login', { body: { username: 'admin', password: 'admin123', tenantName: CONSOLE_SCHOOL.name } })).accessToken;
  });
  after(() => teardown.run());

  test('an export in the login window is saved where the save dialog says, with the server’s rows', async () => {
    const target = join(host.pc.profile.env.HOME, 'Downloads', FILE_NAME);
    const outputBefore = host.hostOutput().length;
    await startExport(host.session, room, token);
    const dialog = await newHostWindowTitled(host.hostPid, '保存文件');
    await activate(dialog);
    await pressKeys('Return'); // the proposed name in the proposed folder
    await waitFor('the download to finish', () => host.hostOutput().slice(outputBefore).includes(`kestrova: downloaded ${target}`));

    await assertPostsIn(target, room, token);
  });

  test('a window without the download grant has its download refused, and the user is told', async () => {
    const known = await managedWindowsOfPid(host.hostPid);
    const outputBefore = host.hostOutput().length;
    const loginHandle = await host.session.windowHandle();
    const other = await host.session.newWindow('window');
    await host.session.switchToWindow(other.handle);
    try {
      await host.session.open('app://localhost/login');
      const downloads = join(host.pc.profile.env.HOME, 'Downloads');
      const savedBefore = readdirSync(downloads);
      await startExport(host.session, room, token);
      const message = await newHostWindowTitled(host.hostPid, '下载', known);
      assert.ok(message);
      await waitFor('the refusal on standard error', () => /kestrova: refused a download in the window `automation-\d+`/.test(host.hostOutput().slice(outputBefore)));
      assert.deepEqual(readdirSync(downloads), savedBefore, 'nothing was written');
      assert.equal((await Promise.all((await managedWindowsOfPid(host.hostPid)).map(title))).includes('保存文件'), false);
      await activate(message);
      await pressKeys('Return');
    } finally {
      await host.session.closeWindow();
      await host.session.switchToWindow(loginHandle);
    }
  });

  test('the post list page’s 导出 saves “岗位列表.xls” with the server’s rows', async () => {
    const target = join(host.pc.profile.env.HOME, 'Downloads', FILE_NAME);
    rmSync(target, { force: true });
    const tokens = await signInConsole(host.session, room);
    await goTo(host.session, '/system/post');
    await waitFor('the post list', () => present(host.session, '.crud-list .el-table__row'));
    const known = await managedWindowsOfPid(host.hostPid);
    const outputBefore = host.hostOutput().length;
    await click(host.session, '.crud-list [data-action="export"]');
    await waitFor('the export question', () => present(host.session, '.el-message-box', '是否确认导出数据项？'));
    await host.session.executeScript(() =>
      [...document.querySelectorAll('.el-message-box__btns button')].find((button) => button.textContent.includes('确定')).click(),
    );
    const dialog = await newHostWindowTitled(host.hostPid, '保存文件', known);
    await activate(dialog);
    await pressKeys('Return'); // the proposed name in the proposed folder
    await waitFor('the download to finish', () => host.hostOutput().slice(outputBefore).includes(`kestrova: downloaded ${target}`));
    await assertPostsIn(target, room, tokens.accessToken);
  });
});

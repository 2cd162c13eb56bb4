// The AI workbench in the real host's web view. A chat reply goes on streaming while the window
// is minimised (the page hidden) and completes with its one request; the mind map's "下载图片"
// goes through the host's save dialog into a PNG file.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { consoleCall } from '../harness/console-calls.mjs';
import { click, goTo, present, startConsoleHost } from '../harness/console-session.mjs';
import { requestsTo } from '../harness/exam-evidence.mjs';
import { mainHostWindow } from '../harness/exam-windows.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';
import { activate, managedWindowsOfPid, minimize, pressKeys, title, wmState } from '../harness/x11.mjs';

const SEND = '/admin-api/ai/chat/message/send-stream';
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

/** The room's test control of the AI streams. */
async function streamControl(room, method, body) {
  const response = await fetch(`${room.server.url}/__control/console/ai/streams`, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return response.json();
}

describe('the AI workbench in the real host', { concurrency: false }, () => {
  const teardown = createTeardown();
  let room;
  let host;
  let tokens;

  before(async () => {
    ({ room, host, tokens } = await startConsoleHost(teardown));
  });
  after(() => teardown.run());

  test('a chat reply completes with one POST while the window is minimised', async () => {
    const id = await consoleCall(room, 'POST', '/ai/chat/conversation/create-my', { token: tokens.accessToken, body: {} });
    await consoleCall(room, 'PUT', '/ai/chat/conversation/update-my', { token: tokens.accessToken, body: { id, title: '窗口最小化' } });
    await goTo(host.session, `/ai/chat?conversationId=${id}`);
    await waitFor('the chat page on its conversation', () => present(host.session, '[data-chat-title]', '窗口最小化'));
    // Slow enough that most of the reply arrives while the window is minimised.
    await streamControl(room, 'PUT', { reset: true, pieceMs: 150, pieceSize: 6 });
    await host.session.executeScript(() => {
      window.__hiddenSeen = false;
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') window.__hiddenSeen = true;
      });
      const prompt = document.querySelector('.ai-chat__prompt textarea');
      prompt.value = '最小化时继续回答';
      prompt.dispatchEvent(new Event('input', { bubbles: true }));
    });
    const before = requestsTo(room.server, SEND, { method: 'POST' }).length;
    await click(host.session, '[data-action="send"]');
    await waitFor('the reply to start', () => present(host.session, '[data-action="stop"]'));

    const mainWindow = await mainHostWindow(host.hostPid);
    await minimize(mainWindow);
    await waitFor('the window to be minimised', async () => (await wmState(mainWindow)).includes('_NET_WM_STATE_HIDDEN'));
    await waitFor('the room to finish the stream', async () => (await streamControl(room, 'GET')).at(-1)?.ended === true);
    await activate(mainWindow);

    await waitFor('the answer to be complete', () => present(host.session, '[data-message-type="assistant"]', '提示：网页里的'));
    await waitFor('the send button back', () => present(host.session, '[data-action="send"]'));
    assert.equal(await host.session.executeScript(() => window.__hiddenSeen), true, 'the page saw itself hidden');
    assert.equal(requestsTo(room.server, SEND, { method: 'POST' }).length, before + 1);
  });

  test('the mind map’s 下载图片 saves a PNG through the save dialog (a failure would be shown on the page)', async () => {
    await goTo(host.session, '/ai/mindmap');
    await waitFor('the sample outline drawn', () => present(host.session, '.mind-map-preview__svg .markmap-node', '计算机网络基础'));
    await click(host.session, '[data-action="direct"]');
    await waitFor('the download button', () => present(host.session, '[data-action="download-image"]'));

    const target = join(host.pc.profile.env.HOME, 'Downloads', 'image.png');
    const outputBefore = host.hostOutput().length;
    const known = await managedWindowsOfPid(host.hostPid);
    await click(host.session, '[data-action="download-image"]');
    const outcome = await waitFor('a save dialog or a failure message', async () => {
      if (await present(host.session, '.el-message', '下载图片失败：')) return 'reported';
      for (const windowId of await managedWindowsOfPid(host.hostPid)) {
        if (!known.includes(windowId) && (await title(windowId)) === '保存文件') return windowId;
      }
      return false;
    });
    if (outcome === 'reported') {
      const shown = await host.session.executeScript(() => document.querySelector('.el-message')?.textContent.trim());
      assert.fail(`the page reported a failure instead of saving: ${shown}`);
    }
    await activate(outcome);
    await pressKeys('Return'); // the proposed name in the proposed folder
    await waitFor('the download to finish', () => host.hostOutput().slice(outputBefore).includes(`kestrova: downloaded ${target}`));
    assert.deepEqual(readFileSync(target).subarray(0, 8), PNG_SIGNATURE);
  });
});

// Signing in through the real login page in the host, against the exam-room doubles: the first
// sign-in of the window has the host run the companion programs "Applications" and
// "AppCheckClose" from the installation folder, and the agent start the judging program.

import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { after, before, describe, test } from 'node:test';
import { startExamRoom } from '../harness/exam-room.mjs';
import { startAutomatedHost } from '../harness/automated-host.mjs';
import { writeInstallationSettings } from '../harness/installation-settings.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

const APP = 'app://localhost';
const COMPANIONS = ['Applications', 'AppCheckClose'];

/** A companion that leaves one marker file per start in its own folder (where the host runs it). */
function recordingCompanion(name) {
  return `#!/bin/sh\necho "$$" > "started.$$"\necho "${name} ran"\n`;
}

async function startsOf(installFolder, name) {
  const entries = await readdir(installFolder.folderOf(name));
  return entries.filter((entry) => entry.startsWith('started.'));
}

/** Types into an Element Plus field the way the keyboard would reach Vue's model. */
function typeInto(selector, value) {
  const input = document.querySelector(selector);
  if (!input) throw new Error(`no field ${selector}`);
  input.value = value;
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

describe('signing in in the host', () => {
  const teardown = createTeardown();
  let room;
  let session;
  let installFolder;

  before(async () => {
    room = await startExamRoom();
    teardown.add(() => room.stop());
    const host = await startAutomatedHost(teardown, {
      prepare: async (folder) => {
        for (const name of COMPANIONS) await folder.addCompanion(name, recordingCompanion(name));
        await writeInstallationSettings(folder, room.settings);
      },
    });
    session = host.session;
    installFolder = host.installFolder;
    // A PC whose server address was saved on this page before.
    await session.open(`${APP}/login`);
    await session.executeScript((server) => {
      localStorage.setItem('serverIP', '127.0.0.1');
      localStorage.setItem('fullServerIP', server);
      localStorage.setItem('httpMode', 'http://');
      localStorage.setItem('examServerName', '星河职业学校');
    }, room.room.server.url);
    await session.open(`${APP}/login`);
  });

  after(() => teardown.run());

  test('the first sign-in starts both companion programs once and the judging program, then opens home', async () => {
    await waitFor('the login form in mode 2', () =>
      session.executeScript(() => document.querySelector('input[data-test="field-password"]') !== null),
    );
    for (const name of COMPANIONS) assert.deepEqual(await startsOf(installFolder, name), [], `${name} not started before sign-in`);

    // A wrong password first: the programs start with this attempt, and not again.
    await session.executeScript(typeInto, 'input[data-test="field-username"]', '2024002');
    await session.executeScript(typeInto, 'input[data-test="field-password"]', 'wrong');
    await session.executeScript(() => document.querySelector('[data-test="login"]').click());
    await waitFor('the failed sign-in to end', async () =>
      room.room.server.log.find('/admin-api/system/auth/login', 'POST').length === 1 &&
      (await session.executeScript(() => !document.querySelector('[data-test="login"]').classList.contains('is-loading'))),
    );
    for (const name of COMPANIONS) {
      await waitFor(`${name} to run`, async () => (await startsOf(installFolder, name)).length > 0);
    }
    assert.equal(room.room.agent.log.find('/openjudgement').length, 0);

    await session.executeScript(typeInto, 'input[data-test="field-password"]', '123456');
    await session.executeScript(() => document.querySelector('[data-test="login"]').click());
    await waitFor('the home page', async () => new URL(await session.currentUrl()).pathname === '/index');

    for (const name of COMPANIONS) {
      assert.equal((await startsOf(installFolder, name)).length, 1, `${name} ran exactly once`);
    }
    const judgeStarts = room.room.agent.log.find('/openjudgement');
    assert.equal(judgeStarts.length, 1);
    const exepath = judgeStarts[0].rawQuery.match(/exepath=([^&]*)/)[1];
    assert.equal(decodeURIComponent(exepath), `${installFolder.dir}\\judgement\\judgement.exe`);
    const token = await session.executeScript(() => localStorage.getItem('ACCESS_TOKEN'));
    assert.notEqual(token, null);
  });
});

// A PC taking an exam: the exam-room doubles (waiting for their fixed ports while another suite
// holds them), and the host under WebDriver with installation settings that share the room's
// drive root and judge password and record what would be opened with the default program.
// "Another PC" keeps the exam server and replaces the agent and judge by ones over a fresh drive
// root, as a student who moves to a new seat meets the same server and new local services.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { ensureWindowManager } from './display.mjs';
import { examRoomLibrary, TEST_JUDGE_PASSWORD } from './exam-room.mjs';
import { startHostSession } from './host-session.mjs';
import { createInstallFolder } from './install-folder.mjs';
import { createOpenerRecorder, writeInstallationSettings } from './installation-settings.mjs';
import { createProfile } from './profile.mjs';

/** How long a suite waits for another suite to release the room's fixed ports. */
const PORTS_DEADLINE_MS = 15 * 60_000;
const PORTS_RETRY_MS = 2_000;

function portTaken(error) {
  return /EADDRINUSE/.test(String(error?.message ?? error));
}

/**
 * Starts the three doubles over a fresh drive root and upload folder; `options` go to the
 * library's `startExamRoom`. Returns { room, driveRoot, storageDir, settings, anotherPc(), stop() }
 * where `room` always names the doubles now running (after `anotherPc` too).
 */
export async function startExamRoomWhenFree(options = {}) {
  const library = await examRoomLibrary();
  const storageDir = await mkdtemp(join(tmpdir(), 'kestrova-uploads-'));
  const driveRoots = [];
  const newDriveRoot = async () => {
    const root = await mkdtemp(join(tmpdir(), 'kestrova-drives-'));
    driveRoots.push(root);
    return root;
  };
  const removeFolders = () =>
    Promise.all([storageDir, ...driveRoots].map((folder) => rm(folder, { recursive: true, force: true })));

  let started;
  const giveUpAt = Date.now() + PORTS_DEADLINE_MS;
  let warned = false;
  const driveRoot = await newDriveRoot();
  for (;;) {
    try {
      started = await library.startExamRoom({ driveRoot, storageDir, judgePassword: TEST_JUDGE_PASSWORD, ...options });
      break;
    } catch (error) {
      if (!portTaken(error) || Date.now() >= giveUpAt) {
        await removeFolders();
        throw error;
      }
      if (!warned) {
        console.log(`# the exam room's ports are in use by another suite; waiting (${error.message})`);
        warned = true;
      }
      await sleep(PORTS_RETRY_MS);
    }
  }

  const room = {
    server: started.server,
    agent: started.agent,
    judge: started.judge,
    catalogue: started.catalogue,
    driveRoot,
    judgePassword: started.judgePassword,
  };
  const handle = {
    room,
    storageDir,
    get driveRoot() {
      return room.driveRoot;
    },
    get settings() {
      return { judgePassword: room.judgePassword, driveRoot: room.driveRoot };
    },
    /**
     * The same exam server, and a new agent and judge over a fresh, empty drive root on the same
     * ports: what a student meets on another PC. Returns the new drive root.
     */
    async anotherPc() {
      await Promise.all([room.agent.stop(), room.judge.stop()]);
      const fresh = await newDriveRoot();
      const judge = await library.Judge.start({
        port: room.judge.double.port,
        driveRoot: fresh,
        password: room.judgePassword,
        paperKeys: room.catalogue,
      });
      const agent = await library.Agent.start({
        port: room.agent.double.port,
        driveRoot: fresh,
        judgeUrl: judge.url,
        ...(options.runningApps ? { runningApps: options.runningApps } : {}),
      });
      Object.assign(room, { agent, judge, driveRoot: fresh });
      return fresh;
    },
    async stop() {
      try {
        await Promise.all([room.agent.stop(), room.judge.stop(), room.server.stop()]);
      } finally {
        await removeFolders();
      }
    },
  };
  return handle;
}

/** A companion program that only says it ran (the login page starts two of them). */
const QUIET_COMPANION = '#!/bin/sh\nexit 0\n';

/**
 * Starts the host under WebDriver for an exam against `examRoom` (from `startExamRoomWhenFree`).
 * A `pc` from an earlier call (its profile and install folder) can be given again: the host then
 * starts on the same PC with the same web storage, as after a restart. Returns
 * { session, hostPid, pc: { profile, installFolder, opener }, hostOutput(), close(), kill() };
 * `hostOutput()` is what the host wrote so far; `close()` may be called more than once, and
 * `teardown` calls it too.
 */
export async function startExamHost(teardown, examRoom, { pc } = {}) {
  const windowManager = await ensureWindowManager();
  teardown.add(() => windowManager.stop());
  let samePc = pc;
  if (!samePc) {
    const profile = await createProfile();
    teardown.add(() => profile.remove());
    const installFolder = await createInstallFolder();
    teardown.add(() => installFolder.remove());
    for (const name of ['Applications', 'AppCheckClose']) await installFolder.addCompanion(name, QUIET_COMPANION);
    const opener = await createOpenerRecorder(installFolder.folderOf('opener'));
    samePc = { profile, installFolder, opener };
  }
  await writeInstallationSettings(samePc.installFolder, { ...examRoom.settings, openerCommand: samePc.opener.command });
  const hostSession = await startHostSession({ installFolder: samePc.installFolder, profile: samePc.profile });
  teardown.add(() => hostSession.close());
  // The host's standard error reaches the driver's output.
  const hostOutput = () => hostSession.driver.output;
  return {
    session: hostSession.session,
    hostPid: hostSession.hostPid,
    pc: samePc,
    hostOutput,
    close: () => hostSession.close(),
    kill: () => hostSession.kill(),
  };
}

// Makes sure the X display has a window manager, so that full screen, keep-above,
// focus and Alt+F4 behave as on a desktop. Starts openbox when none runs.

import { spawn } from 'node:child_process';
import { property } from './x11.mjs';
import { WaitAborted, waitFor, withDeadline } from './wait.mjs';

/**
 * The name of the running EWMH window manager, or null. A manager announces
 * itself through a check window that points at itself; a stale root property
 * left by a manager that has ended points at a window that is gone.
 */
export async function runningWindowManager() {
  const check = await property('root', '_NET_SUPPORTING_WM_CHECK');
  if (!check || check.length === 0) {
    return null;
  }
  const self = await property(check[0], '_NET_SUPPORTING_WM_CHECK');
  if (!self || self[0] !== check[0]) {
    return null;
  }
  const name = await property(check[0], '_NET_WM_NAME');
  return name && name.length > 0 ? name[0] : 'unnamed window manager';
}

/**
 * Ensures a window manager manages $DISPLAY. Returns { name, started, stop }:
 * `stop` ends openbox if this call started it and does nothing otherwise.
 */
export async function ensureWindowManager() {
  const running = await runningWindowManager();
  if (running !== null) {
    return { name: running, started: false, stop: async () => {} };
  }
  // Openbox now and then ends at once with status 1 and no message while the manager of the
  // previous suite is still going away; a second start then succeeds.
  for (let attempt = 1; ; attempt += 1) {
    try {
      return await startOpenbox();
    } catch (error) {
      if (attempt >= OPENBOX_STARTS) throw error;
      console.info(`${error.message}; starting it again`);
    }
  }
}

const OPENBOX_STARTS = 3;

async function startOpenbox() {
  // --replace: the manager of the previous suite may still hold the display's manager selection
  // while it ends (its check window already gone); without it openbox would give up at once.
  const child = spawn('openbox', ['--sm-disable', '--replace'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const errors = [];
  child.stderr.on('data', (chunk) => errors.push(chunk));
  // 'close' comes after the standard error has been read to its end, so a failure quotes it whole.
  const exited = new Promise((resolve) => child.once('close', (code, signal) => resolve(signal ?? code)));
  let status = null;
  exited.then((value) => {
    status = value;
  });
  await new Promise((resolve, reject) => {
    child.once('spawn', resolve);
    child.once('error', (error) => reject(new Error(`cannot start openbox: ${error.message}`)));
  });
  let name;
  try {
    name = await waitFor('openbox to manage the display', async () => {
      if (status !== null) {
        throw new WaitAborted(`openbox exited (${status}): ${Buffer.concat(errors).toString().trim()}`);
      }
      return runningWindowManager();
    });
  } catch (error) {
    if (status === null) child.kill('SIGKILL');
    throw error;
  }
  return {
    name,
    started: true,
    stop: async () => {
      if (status === null) {
        child.kill('SIGTERM');
        await withDeadline('openbox to exit', exited, 10_000);
      }
    },
  };
}

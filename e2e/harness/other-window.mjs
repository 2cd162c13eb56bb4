// Another application's window (xmessage from x11-utils), to take the focus
// away from the host or to mark a point in the window manager's event order.

import { spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { clientList, title } from './x11.mjs';
import { waitFor, withDeadline } from './wait.mjs';

/**
 * Opens a small xmessage window and waits until the window manager manages it.
 * Returns { id, title, close }.
 */
export async function openOtherWindow(text = 'another application') {
  const windowTitle = `e2e-other-${randomUUID()}`;
  const child = spawn('xmessage', ['-title', windowTitle, text], { stdio: 'ignore' });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  await new Promise((resolve, reject) => {
    child.once('spawn', resolve);
    child.once('error', (error) => reject(new Error(`cannot start xmessage: ${error.message}`)));
  });
  const id = await waitFor(`the window "${windowTitle}" to be managed`, async () => {
    for (const candidate of await clientList()) {
      if ((await title(candidate)) === windowTitle) {
        return candidate;
      }
    }
    return null;
  });
  return {
    id,
    title: windowTitle,
    close: async () => {
      if (child.exitCode === null && child.signalCode === null) {
        child.kill('SIGTERM');
      }
      await withDeadline('xmessage to exit', exited, 10_000);
    },
  };
}

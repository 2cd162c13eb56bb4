// Records every window that the window manager takes on while something runs,
// including windows that were shown only for a moment.

import { spawn } from 'node:child_process';
import { openOtherWindow } from './other-window.mjs';
import { parsePropertyLine } from './x11.mjs';
import { waitFor, withDeadline } from './wait.mjs';

const PROPERTY = '_NET_CLIENT_LIST';

/**
 * Starts watching the managed-window list. `finish()` returns the ids of the
 * windows that appeared since the start. It first opens a marker window and
 * waits until the list shows it: the window manager handles map requests in
 * order, so every window mapped before `finish` was called has been seen by then.
 */
export async function watchManagedWindows() {
  const spy = spawn('xprop', ['-root', '-notype', '-spy', PROPERTY], { stdio: ['ignore', 'pipe', 'pipe'] });
  const exited = new Promise((resolve) => spy.once('exit', resolve));
  const snapshots = [];
  let pending = '';
  spy.stdout.setEncoding('utf8');
  spy.stdout.on('data', (chunk) => {
    pending += chunk;
    const lines = pending.split('\n');
    pending = lines.pop();
    for (const line of lines.filter((candidate) => candidate.startsWith(PROPERTY))) {
      snapshots.push(parsePropertyLine(line, PROPERTY) ?? []);
    }
  });
  const stop = async () => {
    spy.kill('SIGTERM');
    await withDeadline('xprop -spy to exit', exited, 10_000);
  };
  try {
    // xprop prints the current list first: that is the starting point.
    await waitFor('the first managed-window list', () => snapshots.length > 0);
  } catch (error) {
    await stop();
    throw error;
  }
  const initial = new Set(snapshots[0]);

  return {
    async finish() {
      let marker;
      try {
        marker = await openOtherWindow('marker');
        await waitFor('the marker window in the managed-window list', () => snapshots.some((ids) => ids.includes(marker.id)));
      } finally {
        await marker?.close();
        await stop();
      }
      // X reuses the ids of ended clients, so the marker may carry the id of a
      // window that came and went before it: only the marker's own entries,
      // from its first appearance on, are left out.
      const markerFrom = snapshots.findIndex((ids) => ids.includes(marker.id));
      const appeared = new Set();
      snapshots.forEach((ids, index) => {
        for (const id of ids) {
          if (!initial.has(id) && !(id === marker.id && index >= markerFrom)) {
            appeared.add(id);
          }
        }
      });
      return [...appeared];
    },
  };
}

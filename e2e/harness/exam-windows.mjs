// The host's windows as the window manager shows them to the student: found by title, closed
// with the frame's keyboard shortcut (Alt+F4 through the window manager, as a student does).

import { pageLabel } from './bridge-calls.mjs';
import { waitFor } from './wait.mjs';
import * as x11 from './x11.mjs';

/** The managed window of the host titled `title`, once the window manager shows it. */
export function hostWindowTitled(hostPid, title) {
  return waitFor(`a window titled "${title}"`, async () => {
    for (const id of await x11.managedWindowsOfPid(hostPid)) {
      if ((await x11.title(id)) === title) return id;
    }
    return null;
  });
}

/**
 * Closes the host window titled `title` as the student does (activate it, Alt+F4) and waits until
 * both the window manager and the session no longer have a window labelled `label`. The session
 * is left on the window labelled `back` (the exam page's `login`).
 */
export async function closeHostWindow({ session, hostPid }, { title, label, back = 'login' }) {
  const id = await hostWindowTitled(hostPid, title);
  await pressCloseKeys(id, title);
  await waitFor(`no window labelled "${label}" in the session`, async () => {
    const handles = await session.windowHandles();
    for (const handle of handles) {
      await session.switchToWindow(handle);
      if ((await pageLabel(session).catch(() => null)) === label) return false;
    }
    return true;
  });
  for (const handle of await session.windowHandles()) {
    await session.switchToWindow(handle);
    if ((await pageLabel(session).catch(() => null)) === back) return;
  }
  throw new Error(`no window labelled "${back}" left after closing "${title}"`);
}

/** How often the student tries Alt+F4 when the focus had moved on before the keys arrived. */
const CLOSE_ATTEMPTS = 3;

/**
 * Activates the window and presses Alt+F4 until it is gone. The keys go to whichever window has
 * the focus when the window manager reads them; on a busy machine another window (the answer
 * strip, a window still mapping) can take the focus between the activation and the keys, and the
 * keys then close nothing, so the student activates it again and retries. A window that kept the
 * focus and still did not close is a lost close request: that fails at once.
 */
async function pressCloseKeys(id, title) {
  for (let attempt = 1; ; attempt += 1) {
    await x11.activate(id);
    await waitFor(`"${title}" to be the active window`, async () => (await x11.activeWindow()) === id);
    await x11.pressKeys('alt+F4');
    const outcome = await waitFor(`"${title}" to close or lose the focus`, async () => {
      if (!(await x11.windowExists(id))) return 'closed';
      const active = await x11.activeWindow();
      return active !== id ? { focusMovedTo: active } : false;
    });
    if (outcome === 'closed') return;
    // The focus may have moved because the window is closing right now: give that a moment.
    const closedAfterAll = await waitFor(`"${title}" to close`, async () => !(await x11.windowExists(id)), {
      deadlineMs: 2_000,
    }).catch(() => false);
    if (closedAfterAll) return;
    const other = outcome.focusMovedTo === null ? 'no window' : `"${await x11.title(outcome.focusMovedTo).catch(() => '?')}"`;
    if (attempt >= CLOSE_ATTEMPTS) {
      throw new Error(`"${title}" did not close: after each Alt+F4 the focus moved to ${other} (${attempt} attempts)`);
    }
    console.info(`"${title}" kept open after Alt+F4: the focus had moved to ${other}; activating it again`);
  }
}

/** Titles of the windows the exam client opens besides its main window. */
const AUX_WINDOW_TITLES = new Set(['提示', '样张', '浏览器设置', '邮箱设置', 'Windows 设置']);

/** The host's main window (`login`) as the window manager manages it: its one non-auxiliary window. */
export function mainHostWindow(hostPid) {
  return waitFor('the main window of the host', async () => {
    const ids = [];
    for (const id of await x11.managedWindowsOfPid(hostPid)) {
      if (!AUX_WINDOW_TITLES.has(await x11.title(id))) ids.push(id);
    }
    if (ids.length > 1) throw new Error(`the host manages ${ids.length} windows besides its auxiliary ones`);
    return ids[0] ?? null;
  });
}

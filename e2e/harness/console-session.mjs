// The console in the real host's main window. The window always starts at sign-in (signing out a
// stored sign-in), so a test stores the server and reloads first, then stores the console
// account's tokens and reaches console routes inside the page, as the console's menu does.

import { CONSOLE_SCHOOL, consoleCall } from './console-calls.mjs';
import { startExamHost, startExamRoomWhenFree } from './exam-setup.mjs';
import { waitFor } from './wait.mjs';

export const CONSOLE_ADMIN = { username: 'admin', password: 'admin123' };

/** Values in the client's stored-item wrapping, never expiring. */
const wrapped = (value) => JSON.stringify({ c: Date.now(), e: 253402300799000, v: JSON.stringify(value) });

function setStorage(session, items) {
  return session.executeScript((entries) => {
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, items);
}

/** Signs `account` (default the administrator) into the console in the session's window; resolves with its tokens. */
export async function signInConsole(session, room, account = CONSOLE_ADMIN) {
  await session.open('app://localhost/login');
  await setStorage(session, { fullServerIP: room.server.url, serverIP: '127.0.0.1', httpMode: 'http://', examServerName: CONSOLE_SCHOOL.name });
  await session.open('app://localhost/login');
  await waitFor('the sign-in form', () => session.executeScript(() => document.querySelector('[data-test="login-form"]') !== null));
  const tokens = await consoleCall(room, 'POST', '/system/auth/login', { body: { ...account, tenantName: CONSOLE_SCHOOL.name } });
  await setStorage(session, {
    refreshLogoutName: account.username,
    ACCESS_TOKEN: wrapped(tokens.accessToken),
    REFRESH_TOKEN: wrapped(tokens.refreshToken),
    tenantId: wrapped(CONSOLE_SCHOOL.tenantId),
  });
  return tokens;
}

/**
 * Starts an exam room and the host (both stopped by `teardown`) and signs the administrator into the
 * host's main window; resolves with { room, host, tokens }.
 */
export async function startConsoleHost(teardown) {
  const examRoom = await startExamRoomWhenFree();
  teardown.add(() => examRoom.stop());
  const host = await startExamHost(teardown, examRoom);
  const tokens = await signInConsole(host.session, examRoom.room);
  return { room: examRoom.room, host, tokens };
}

/**
 * Goes to a console route inside the page; resolves once the router has settled on it (or refused
 * it). A page that is still loading (the sign-in reloads it) is waited for until the client is
 * mounted; the route is asked for once.
 */
export async function goTo(session, path) {
  await waitFor('the client mounted', () => session.executeScript(() => Boolean(document.querySelector('#app')?.__vue_app__)));
  return session.executeScript((target) => document.querySelector('#app').__vue_app__.config.globalProperties.$router.push(target), path);
}

/** Whether an element matching `selector` (and containing `text`) is on the page of the session's window. */
export function present(session, selector, text = '') {
  return session.executeScript(
    (wanted, content) => [...document.querySelectorAll(wanted)].some((element) => element.textContent.includes(content)),
    selector,
    text,
  );
}

/** Clicks the first element matching `selector`. */
export function click(session, selector) {
  return session.executeScript((wanted) => document.querySelector(wanted).click(), selector);
}

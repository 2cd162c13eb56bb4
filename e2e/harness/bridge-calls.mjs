// Host calls and host events made from a page through WebDriver, the way the
// front end makes them: `window.__KESTROVA__` of the session's current window.

import { waitFor } from './wait.mjs';

/**
 * Calls `command` with the named arguments `args` from the current window's page.
 * Resolves with { status: 'fulfilled', value } or { status: 'rejected', reason },
 * where a refusal's reason is the host's error text.
 */
export function invoke(session, command, args = {}) {
  return session.evaluate((name, value) => window.__KESTROVA__.invoke(name, value), command, args);
}

/** Like `invoke`, but returns the value and throws with the host's text when the call fails. */
export async function invokeOk(session, command, args = {}) {
  const answer = await invoke(session, command, args);
  if (answer.status !== 'fulfilled') {
    throw new Error(`${command} ${JSON.stringify(args)} failed: ${JSON.stringify(answer.reason)}`);
  }
  return answer.value;
}

/**
 * Listens in the current window's page to `event` (bound to `target` when given)
 * and keeps what arrives under `key`, for `receivedEvents`.
 */
export async function listenInPage(session, { key, event, target = null }) {
  const answer = await session.evaluate(
    (name, eventName, targetLabel) => {
      const bridge = window.__KESTROVA__;
      window.__e2eEvents = window.__e2eEvents || {};
      const received = (window.__e2eEvents[name] = []);
      const handler = bridge.registerHandler((message) => received.push({ event: message.event, payload: message.payload }));
      return bridge.invoke('event|listen', { event: eventName, target: targetLabel, handler });
    },
    key,
    event,
    target,
  );
  if (answer.status !== 'fulfilled') {
    throw new Error(`cannot listen to ${event} in the page: ${JSON.stringify(answer.reason)}`);
  }
}

/** What the listener `key` of the current window's page has received so far. */
export function receivedEvents(session, key) {
  return session.executeScript((name) => (window.__e2eEvents && window.__e2eEvents[name]) || [], key);
}

/** Waits until the listener `key` has received at least `count` events and returns them. */
export function waitForEvents(session, key, count = 1) {
  return waitFor(`${count} "${key}" event(s) in the page`, async () => {
    const received = await receivedEvents(session, key);
    return received.length >= count ? received : null;
  });
}

/** The label the host wrote into the current window's page, or null when the page has no bridge. */
export function pageLabel(session) {
  return session.executeScript(() => (window.__KESTROVA__ ? window.__KESTROVA__.metadata.label : null));
}

/**
 * Makes the WebDriver session's current window the one labelled `label`, waiting
 * until such a window exists; returns its handle.
 */
export function switchToLabel(session, label) {
  return waitFor(`a window labelled "${label}"`, async () => {
    for (const handle of await session.windowHandles()) {
      await session.switchToWindow(handle);
      if ((await pageLabel(session)) === label) {
        return handle;
      }
    }
    return null;
  });
}

// A student at the keyboard: finds what is on screen by its visible text (or a selector), clicks
// and double-clicks it with WebDriver's pointer, types with WebDriver's keys, reads message boxes
// and toasts, and moves between the host's windows by their labels. Every wait has a deadline
// against hangs, never a claim about speed.

import { switchToLabel } from './bridge-calls.mjs';
import { waitFor } from './wait.mjs';

const ELEMENT_KEY = 'element-6066-11e4-a52e-4f735466cecf';
/** WebDriver's codes of the keys the student presses besides text. */
const KEYS = { control: '\uE009', backspace: '\uE003' };
const CLICKABLE = 'button, [role="button"], [role="radio"], [role="tab"], a, .el-button, li, label';

/**
 * Runs in the page: the visible elements matching `selector` whose own text (blanks folded) is
 * `text` (or contains it, with `partial`), preferring those in the topmost dialog. Returns the
 * element (the first in page order with `first`, as for a toolbar shown twice), or a text saying
 * why none (or not exactly one) was found.
 */
function findOnScreen(text, selector, partial, within, first) {
  const fold = (value) => value.replace(/\s+/g, ' ').trim();
  const visible = (element) => {
    if (element.getClientRects().length === 0) return false;
    for (let node = element; node; node = node.parentElement) {
      const style = getComputedStyle(node);
      if (style.visibility === 'hidden' || style.display === 'none' || Number(style.opacity) === 0) return false;
    }
    return true;
  };
  const layerOf = (element) => {
    const box = element.closest('.el-overlay, .el-message-box__wrapper, .el-dialog, .el-message-box, .el-popper');
    if (!box) return 0;
    let z = 0;
    for (let node = box; node; node = node.parentElement) z = Math.max(z, Number(getComputedStyle(node).zIndex) || 0);
    return z || 1;
  };
  const scope = within ? document.querySelectorAll(within) : [document];
  const found = [];
  for (const root of scope) {
    for (const element of root.querySelectorAll(selector)) {
      if (text !== null) {
        const own = fold(element.textContent || '') || fold(element.getAttribute('aria-label') || '');
        if (partial ? !own.includes(text) : own !== text) continue;
      }
      if (visible(element)) found.push(element);
    }
  }
  // A text matched by a button and by the span inside it names the button.
  const outermost = found.filter((element) => !found.some((other) => other !== element && other.contains(element)));
  if (outermost.length === 0) return `nothing visible matches ${JSON.stringify(text)} in ${selector}`;
  const top = Math.max(...outermost.map(layerOf));
  const onTop = outermost.filter((element) => layerOf(element) === top);
  if (onTop.length > 1 && !first) return `${onTop.length} visible elements match ${JSON.stringify(text)} in ${selector}`;
  return onTop[0];
}

/**
 * Runs in the page: where the element is and how big the window is, when the element's centre
 * receives the pointer (nothing covers it); else null.
 */
function placeIfUncovered(element) {
  element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const box = element.getBoundingClientRect();
  const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  if (hit === null || !(element === hit || element.contains(hit))) return null;
  return [box.left, box.top, box.width, box.height, window.innerWidth, window.innerHeight, window.screenX, window.screenY].join(',');
}

/** Runs in the page: whether the element is a disabled control (or inside a disabled button). */
function isDisabled(element) {
  const control = element.closest('button, input, textarea, select, .el-button, .el-switch') || element;
  return control.disabled === true || control.classList.contains('is-disabled') || control.getAttribute('aria-disabled') === 'true';
}

export class Student {
  constructor(session) {
    this.session = session;
  }

  /** One look: the element that shows `text` now, or the reason why there is none. */
  async look(text, { selector = CLICKABLE, partial = false, within = null, first = false } = {}) {
    const found = await this.session.executeScript(findOnScreen, text, selector, partial, within, first);
    return found && typeof found === 'object' && ELEMENT_KEY in found ? { element: found } : { reason: found };
  }

  /** The element that shows `text` (exactly, or containing it with `partial`). */
  async find(text, { deadlineMs, ...options } = {}) {
    let reason = '';
    try {
      return await waitFor(
        `"${text}" on screen`,
        async () => {
          const seen = await this.look(text, options);
          reason = seen.reason;
          return seen.element ?? null;
        },
        { deadlineMs },
      );
    } catch (error) {
      throw new Error(`${error.message}; ${reason} (page ${await this.path().catch(() => '?')})`);
    }
  }

  /** The one visible element matching the CSS selector. */
  findCss(selector, options = {}) {
    return this.find(null, { ...options, selector }).catch((error) => {
      throw new Error(error.message.replace('"null"', selector));
    });
  }

  /** Whether `text` is shown now (no waiting); the rendered text only, hidden parts left out. */
  sees(text) {
    return this.session.executeScript(
      (wanted) => (document.body ? document.body.innerText.replace(/\s+/g, ' ') : '').includes(wanted),
      text,
    );
  }

  /**
   * Waits until the element `locate()` finds is enabled, uncovered and at rest: the same element
   * at the same place, window size and window position on two looks in a row. The exam window
   * resizes and moves itself (the answer strip), boxes re-render, and a pointer sent into a
   * moving layout lands beside its target. Resolves with the element.
   */
  async settle(locate, what) {
    let last = null;
    return waitFor(`${what} to be enabled, uncovered and at rest`, async () => {
      const element = await locate();
      if (!element) return null;
      if (await this.session.executeScript(isDisabled, element)) return null;
      const place = await this.session.executeScript(placeIfUncovered, element);
      const seen = place === null ? null : `${element[ELEMENT_KEY]}@${place}`;
      const still = seen !== null && seen === last;
      last = seen;
      return still ? element : null;
    });
  }

  /** Clicks what `locate()` finds once it is enabled, uncovered and at rest. */
  async clickWhenSettled(locate, what) {
    const element = await this.settle(locate, what);
    await this.session.command('POST', `/element/${element[ELEMENT_KEY]}/click`, {});
  }

  /** Clicks the button (or other clickable) showing `text`; waits until it is enabled. */
  async click(text, options = {}) {
    if (text === null) await this.findCss(options.selector, options);
    else await this.find(text, options);
    const what = text === null ? options.selector : `"${text}"`;
    await this.clickWhenSettled(async () => (await this.look(text, options)).element, what);
  }

  async clickCss(selector, options = {}) {
    await this.click(null, { ...options, selector });
  }

  /** A double click with the pointer, as on the home page's cards and the task list's rows. */
  async doubleClick(text, options = {}) {
    const where = { selector: '*', ...options };
    await this.find(text, where);
    const element = await this.settle(async () => (await this.look(text, where)).element, `"${text}"`);
    const click = [
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ];
    await this.session.command('POST', '/actions', {
      actions: [
        {
          type: 'pointer',
          id: 'student-mouse',
          parameters: { pointerType: 'mouse' },
          actions: [{ type: 'pointerMove', origin: element, x: 0, y: 0, duration: 0 }, ...click, ...click],
        },
      ],
    });
    await this.session.command('DELETE', '/actions');
  }

  /** Types `text` into the input found by `selector` (its earlier content is cleared first). */
  async type(selector, text, { clear = true } = {}) {
    await this.findCss(selector);
    const element = await this.settle(async () => (await this.look(null, { selector })).element, selector);
    const id = element[ELEMENT_KEY];
    if (clear) {
      // Ctrl+A and Backspace in the field, as a student empties it: the page sees input events.
      await this.session.command('POST', `/element/${id}/click`, {});
      const press = (key) => [
        { type: 'keyDown', value: key },
        { type: 'keyUp', value: key },
      ];
      await this.session.command('POST', '/actions', {
        actions: [
          {
            type: 'key',
            id: 'student-keyboard',
            actions: [{ type: 'keyDown', value: KEYS.control }, ...press('a'), { type: 'keyUp', value: KEYS.control }, ...press(KEYS.backspace)],
          },
        ],
      });
      await this.session.command('DELETE', '/actions');
    }
    await this.session.command('POST', `/element/${id}/value`, { text });
    const shown = await this.session.executeScript((input) => input.value, element);
    if (clear && shown !== text) throw new Error(`typed "${text}" into ${selector}, but it shows "${shown}"`);
  }

  /** The text content of the visible element matching `selector`. */
  async textOf(selector) {
    const element = await this.findCss(selector);
    return this.session.executeScript((node) => node.textContent.replace(/\s+/g, ' ').trim(), element);
  }

  async path() {
    return new URL(await this.session.currentUrl()).pathname;
  }

  /** Waits until the window shows the route `path`. */
  waitForRoute(path, { deadlineMs } = {}) {
    return waitFor(
      `the page ${path}`,
      async () => {
        const now = await this.path();
        return now === path ? now : null;
      },
      { deadlineMs },
    );
  }

  /** Waits until `text` shows somewhere in the window. */
  waitForText(text, { deadlineMs } = {}) {
    return waitFor(`"${text}" to show`, () => this.sees(text), { deadlineMs });
  }

  /** Waits until `text` no longer shows. */
  waitForTextGone(text, { deadlineMs } = {}) {
    return waitFor(`"${text}" to go away`, async () => !(await this.sees(text)), { deadlineMs });
  }

  /** The topmost visible message box: { title, message, buttons }, or null. */
  messageBox() {
    return this.session.executeScript(() => {
      const fold = (value) => (value || '').replace(/\s+/g, ' ').trim();
      const boxes = [...document.querySelectorAll('.el-message-box')].filter((box) => box.getClientRects().length > 0);
      const box = boxes.at(-1);
      if (!box) return null;
      return {
        title: fold(box.querySelector('.el-message-box__title')?.textContent),
        message: fold(box.querySelector('.el-message-box__message')?.textContent),
        buttons: [...box.querySelectorAll('.el-message-box__btns button')].map((button) => fold(button.textContent)),
      };
    });
  }

  /** Waits for a message box whose title (or message) contains `text`. */
  waitForMessageBox(text, { deadlineMs } = {}) {
    return waitFor(
      `a message box with "${text}"`,
      async () => {
        const box = await this.messageBox();
        return box && (box.title.includes(text) || box.message.includes(text)) ? box : null;
      },
      { deadlineMs },
    );
  }

  /** Presses a button of the topmost message box. */
  clickInMessageBox(text) {
    return this.click(text, { within: '.el-message-box' });
  }

  /** Starts keeping the texts of every toast the page shows from now on (`toastsSeen` reads them). */
  watchToasts() {
    return this.session.executeScript(() => {
      window.__studentToasts = [];
      const seen = new WeakSet();
      const note = () => {
        for (const toast of document.querySelectorAll('.el-message, .el-notification')) {
          if (seen.has(toast)) continue;
          seen.add(toast);
          window.__studentToasts.push((toast.textContent || '').replace(/\s+/g, ' ').trim());
        }
      };
      note();
      window.__studentToastWatch?.disconnect();
      window.__studentToastWatch = new MutationObserver(note);
      window.__studentToastWatch.observe(document.body, { childList: true, subtree: true });
    });
  }

  /** The toasts shown since `watchToasts` (of this page load). */
  toastsSeen() {
    return this.session.executeScript(() => window.__studentToasts || []);
  }

  waitForToast(text, { deadlineMs } = {}) {
    return waitFor(
      `a toast with "${text}"`,
      async () => (await this.toastsSeen()).find((toast) => toast.includes(text)) ?? null,
      { deadlineMs },
    );
  }

  /** Makes the host window labelled `label` the one the student works in. */
  toWindow(label) {
    return switchToLabel(this.session, label);
  }

  /**
   * Keeps what the current window's page logs (errors, warnings, info) from now on, for the
   * report of a failed step; lost when the page reloads.
   */
  captureConsole() {
    return this.session.executeScript(() => {
      if (window.__studentConsole) return;
      const lines = (window.__studentConsole = []);
      const text = (value) => {
        if (value instanceof Error) return value.stack || value.message;
        try {
          return typeof value === 'string' ? value : JSON.stringify(value);
        } catch {
          return String(value);
        }
      };
      for (const level of ['error', 'warn', 'info', 'log']) {
        const original = console[level].bind(console);
        console[level] = (...parts) => {
          lines.push(`${level} ${parts.map(text).join(' ')}`.slice(0, 2000));
          original(...parts);
        };
      }
      window.addEventListener('error', (event) => lines.push(`uncaught ${event.message}`));
      // Where the pointer's presses and clicks landed, to tell a lost click from an ignored one.
      for (const type of ['mousedown', 'click']) {
        document.addEventListener(
          type,
          (event) => {
            const target = event.target instanceof Element ? event.target : null;
            const name = target ? `${target.tagName.toLowerCase()}.${[...target.classList].join('.')}` : String(event.target);
            lines.push(`${type} at ${event.clientX},${event.clientY} on ${name} "${(target?.textContent || '').trim().slice(0, 20)}"`);
          },
          true,
        );
      }
      window.addEventListener('unhandledrejection', (event) => lines.push(`unhandled ${text(event.reason)}`));
    });
  }

  /** The last `count` lines the page logged since `captureConsole`. */
  consoleLines(count = 40) {
    return this.session.executeScript((n) => (window.__studentConsole || []).slice(-n), count);
  }

  /** A local-storage value of the current window's page. */
  storage(key) {
    return this.session.executeScript((name) => localStorage.getItem(name), key);
  }
}

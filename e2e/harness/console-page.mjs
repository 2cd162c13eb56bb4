// Driving console pages in the real host's window: clicking by text, typing through the driver's
// keyboard (date pickers read real key events) and Element Plus selects.

import { waitFor } from './wait.mjs';

const ENTER = '\uE007';

/**
 * Marks the first element matching `selector` that contains `text` (and is drawn) with a fresh
 * attribute; resolves with a selector for it, or false when there is none yet.
 */
function markFirst(session, selector, text) {
  const mark = `e2e-${Date.now()}-${Math.random().toString(36).slice(2)}`;
  return session.executeScript(
    (wanted, content, value) => {
      const found = [...document.querySelectorAll(wanted)].find(
        (element) => element.textContent.includes(content) && element.getClientRects().length > 0,
      );
      if (!found) return false;
      // A dialog still fading or zooming in takes clicks at places its buttons are not yet at.
      for (let node = found; node instanceof Element; node = node.parentElement) {
        const moving = node.getAnimations().some((a) => a.playState === 'running' && a.effect?.getTiming().iterations !== Infinity);
        if (moving) return false;
      }
      found.setAttribute('data-e2e-mark', value);
      return `[data-e2e-mark="${value}"]`;
    },
    selector,
    text,
    mark,
  );
}

/** Waits for a drawn element matching `selector` that contains `text`; resolves with a selector for it. */
export function waitForElement(session, selector, text = '') {
  return waitFor(`${selector}${text ? ` with "${text}"` : ''}`, () => markFirst(session, selector, text));
}

/** Clicks (through the driver, as a pointer would) the first drawn element matching `selector` that contains `text`. */
export function clickOn(session, selector, text = '') {
  // A drop-down still opening is drawn but not yet interactable: try again until it is.
  return waitFor(`a click on ${selector}${text ? ` with "${text}"` : ''}`, async () => {
    const target = await markFirst(session, selector, text);
    if (!target) return false;
    try {
      await session.command('POST', `/element/${await session.findElement(target)}/click`, {});
      return true;
    } catch (error) {
      if (/not interactable|obscured|stale/.test(String(error.message))) return false;
      throw error;
    }
  });
}

/**
 * Types `text` into the field matching `selector` through the keyboard (after emptying it when
 * `clear`), then Enter when `enter` (number boxes and date pickers take their value on it).
 */
export async function typeKeys(session, selector, text, { enter = false, clear = false } = {}) {
  const target = await waitForElement(session, selector);
  const element = await session.findElement(target);
  if (clear) await session.command('POST', `/element/${element}/clear`, {});
  await session.command('POST', `/element/${element}/value`, { text: enter ? text + ENTER : text });
}

/** The selector of the form item labelled `label` inside `scope`. */
export async function formItem(session, scope, label) {
  return waitFor(`the form item "${label}"`, () =>
    session.executeScript(
      (root, wanted) => {
        const item = [...document.querySelectorAll(`${root} .el-form-item`)].find(
          (candidate) => candidate.querySelector('.el-form-item__label')?.textContent.trim() === wanted,
        );
        if (!item) return false;
        item.setAttribute('data-e2e-item', wanted);
        return `${root} [data-e2e-item="${wanted}"]`;
      },
      scope,
      label,
    ),
  );
}

/** Opens the select of form item `label` in `scope` and chooses `option`. */
export async function chooseInForm(session, scope, label, option) {
  const item = await formItem(session, scope, label);
  await clickOn(session, `${item} .el-select__wrapper`);
  await clickOn(session, '.el-select-dropdown__item', option);
}

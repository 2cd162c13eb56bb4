// A static snapshot of the sign-in page: the markup chromium shows once the form is mounted, with
// every style rule the page applied inlined and every script, preload and style sheet link
// removed. The bare program shows it to give the start-up benchmark the cost of painting this very
// page with no boot at all.

import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { createProfile } from '../../e2e/harness/profile.mjs';
import { startChromiumApp } from './chromium-app.mjs';
import { SIGN_IN_INTERACTIVE_BODY } from './interactive-timing.mjs';

const SERIALISE = `(async () => {
  await (async () => {${SIGN_IN_INTERACTIVE_BODY}})();
  await document.fonts.ready;
  const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules].map((rule) => rule.cssText));
  const page = document.documentElement.cloneNode(true);
  page.querySelectorAll('script, style, link[rel="stylesheet"], link[rel="modulepreload"], link[rel="preload"]')
    .forEach((element) => element.remove());
  const style = document.createElement('style');
  style.textContent = rules.join('\\n');
  page.querySelector('head').append(style);
  return '<!doctype html>' + page.outerHTML;
})()`;

/** Writes the snapshot of `${origin}/login` into `folder` and returns the file's path. */
export async function writeSignInSnapshot(origin, folder) {
  const profile = await createProfile('kestrova-bench-snapshot-');
  const app = await startChromiumApp({ profile, address: `${origin}/login` });
  try {
    const [page] = await app.waitForPages(1);
    const html = await app.evaluateUntil(page, 'a static snapshot of the sign-in page', SERIALISE);
    const path = join(folder, 'sign-in-snapshot.html');
    await writeFile(path, html);
    return path;
  } finally {
    await app.stop();
    await profile.remove();
  }
}

// The host reports a page process that ended without being asked to on its standard error, which
// reaches the driver's output. The suite runner (run-suites.mjs) reads the crashes a test file
// met from a log named by an environment variable, to tell a crash of WebKit from a failure of
// the test.

import { appendFile } from 'node:fs/promises';

export const CRASH_LOG_VARIABLE = 'KESTROVA_PAGE_CRASH_LOG';

const LINE = /^kestrova: the page process of the window `([^`]+)` (crashed|exceeded its memory limit)$/;

/** The page process crashes in `output`, in order: { label, why }. */
export function pageCrashes(output) {
  return output.split('\n').flatMap((line) => {
    const match = LINE.exec(line.trim());
    return match ? [{ label: match[1], why: match[2] }] : [];
  });
}

/** Notes the crashes in `output` in the runner's crash log, when the runner keeps one. */
export async function notePageCrashes(output) {
  const log = process.env[CRASH_LOG_VARIABLE];
  const crashes = pageCrashes(output);
  if (!log || crashes.length === 0) return;
  const lines = crashes.map(({ label, why }) => `window \`${label}\` ${why} in ${process.argv[1] ?? 'a test file'}`);
  await appendFile(log, `${lines.join('\n')}\n`);
}

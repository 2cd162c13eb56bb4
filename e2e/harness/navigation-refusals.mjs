// The host keeps the main frame of its windows on the application: each refused navigation
// leaves one line on its standard error, which reaches the driver's output. The line is the
// state a test waits for; until it is there, the navigation may still be under way.

import { waitFor } from './wait.mjs';

const LINE = /^kestrova: refused to take the window `([^`]+)` to (\S+)$/;

/** The refusals in `output`, in order: { label, to } (`to` is an origin, or a scheme like "about:"). */
export function navigationRefusals(output) {
  return output.split('\n').flatMap((line) => {
    const match = LINE.exec(line.trim());
    return match ? [{ label: match[1], to: match[2] }] : [];
  });
}

/**
 * Waits for the first refusal after the `seen` ones that `output()` already held and returns it.
 * Take `seen` before the navigation starts.
 */
export function waitForRefusal(output, seen, what) {
  return waitFor(`the host to refuse ${what}`, () => navigationRefusals(output())[seen] ?? null);
}

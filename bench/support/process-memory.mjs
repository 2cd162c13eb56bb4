// The memory a program and every process it started hold, from /proc/<pid>/smaps_rollup.
// PSS counts each shared page once over all processes that map it, so the sum over a program's
// processes is its share of the machine; USS (private pages) is the part that is its alone.

import { readdir, readFile } from 'node:fs/promises';
import { descendantsOf } from '../../e2e/harness/processes.mjs';

async function commandLine(pid) {
  try {
    return (await readFile(`/proc/${pid}/cmdline`, 'utf8')).replaceAll('\0', ' ');
  } catch {
    return '';
  }
}

/**
 * `pid`, its descendants, and processes that left its tree but name `marker` on their command
 * line (chromium's crash handler detaches itself, but names the profile folder).
 */
export async function processesOf(pid, marker) {
  const found = new Set([pid, ...(await descendantsOf(pid))]);
  if (marker) {
    for (const name of await readdir('/proc')) {
      if (/^\d+$/.test(name) && (await commandLine(name)).includes(marker)) found.add(Number(name));
    }
  }
  return [...found];
}

function kibField(text, field) {
  const match = text.match(new RegExp(`^${field}:\\s+(\\d+) kB$`, 'm'));
  return match ? Number(match[1]) : 0;
}

/** { pssKiB, ussKiB, processes: [{ pid, name, pssKiB, ussKiB }] } of `pids` (ended ones are skipped). */
export async function memoryOf(pids) {
  const processes = [];
  for (const pid of pids) {
    try {
      const rollup = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
      const name = (await readFile(`/proc/${pid}/comm`, 'utf8')).trim();
      processes.push({
        pid,
        name,
        pssKiB: kibField(rollup, 'Pss'),
        ussKiB: kibField(rollup, 'Private_Clean') + kibField(rollup, 'Private_Dirty'),
      });
    } catch {
      // ended since it was listed
    }
  }
  const sum = (field) => processes.reduce((total, item) => total + item[field], 0);
  return { pssKiB: sum('pssKiB'), ussKiB: sum('ussKiB'), processes };
}

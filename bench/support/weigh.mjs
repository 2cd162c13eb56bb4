// One memory sample of a program: its process tree weighed a few times once it has settled, the
// median taken, so a collection or a timer that fires during one weighing does not make the figure.

import { setTimeout as sleep } from 'node:timers/promises';
import { median } from './stats.mjs';
import { memoryOf, processesOf } from './process-memory.mjs';

// Time for caches, timers and the collector to calm down before weighing, and the weighings
// whose median is one sample.
const SETTLE_MS = 3000;
const WEIGHINGS = 3;
const WEIGHING_INTERVAL_MS = 1000;

/**
 * { pssKiB, ussKiB, processes: [{ pid, name, pssKiB, ussKiB }] } of `pid` and its processes (see
 * `processesOf` for `marker`); the processes are those of the weighing whose PSS is the median.
 */
export async function weigh(pid, marker) {
  await sleep(SETTLE_MS);
  const weighings = [];
  for (let i = 0; i < WEIGHINGS; i += 1) {
    if (i > 0) await sleep(WEIGHING_INTERVAL_MS);
    weighings.push(await memoryOf(await processesOf(pid, marker)));
  }
  const pss = median(weighings.map((w) => w.pssKiB));
  const chosen = weighings.find((w) => w.pssKiB === pss) ?? weighings[0];
  return {
    pssKiB: pss,
    ussKiB: median(weighings.map((w) => w.ussKiB)),
    processes: chosen.processes.map(({ pid, name, pssKiB, ussKiB }) => ({ pid, name, pssKiB, ussKiB })),
  };
}

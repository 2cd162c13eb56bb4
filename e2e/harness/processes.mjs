// Process-tree queries through /proc: which processes a program started, and
// whether they are gone.

import { readdir, readFile, readlink } from 'node:fs/promises';
import { waitFor } from './wait.mjs';

async function readStat(pid) {
  try {
    const stat = await readFile(`/proc/${pid}/stat`, 'utf8');
    // The command name is in parentheses and may itself contain spaces or ")".
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return { pid, state: fields[0], ppid: Number(fields[1]) };
  } catch {
    return null;
  }
}

/** True while the process exists and is not a zombie waiting to be reaped. */
export async function isRunning(pid) {
  const stat = await readStat(pid);
  return stat !== null && stat.state !== 'Z' && stat.state !== 'X';
}

async function allProcesses() {
  const entries = await readdir('/proc');
  const stats = await Promise.all(entries.filter((name) => /^\d+$/.test(name)).map((name) => readStat(Number(name))));
  return stats.filter((stat) => stat !== null);
}

/** Pids of the direct children of `pid`. */
export async function childrenOf(pid) {
  return (await allProcesses()).filter((stat) => stat.ppid === pid).map((stat) => stat.pid);
}

/** Pids of every process below `pid` (children, their children, ...). */
export async function descendantsOf(pid) {
  const all = await allProcesses();
  const found = [];
  const queue = [pid];
  while (queue.length > 0) {
    const parent = queue.shift();
    for (const stat of all) {
      if (stat.ppid === parent) {
        found.push(stat.pid);
        queue.push(stat.pid);
      }
    }
  }
  return found;
}

/** The file that a running process executes (its /proc/<pid>/exe link). */
export async function executableOf(pid) {
  try {
    return await readlink(`/proc/${pid}/exe`);
  } catch {
    return null;
  }
}

/** The environment a process was started with, as an object. */
export async function environmentOf(pid) {
  const raw = await readFile(`/proc/${pid}/environ`, 'utf8');
  const environment = {};
  for (const entry of raw.split('\0')) {
    const equals = entry.indexOf('=');
    if (equals > 0) {
      environment[entry.slice(0, equals)] = entry.slice(equals + 1);
    }
  }
  return environment;
}

/** A short description of a process for error messages: "1234 (WebKitWebProcess)". */
export async function describe(pid) {
  try {
    const name = (await readFile(`/proc/${pid}/comm`, 'utf8')).trim();
    return `${pid} (${name})`;
  } catch {
    return String(pid);
  }
}

/**
 * Waits until none of `pids` runs any more. If some outlive the deadline they are
 * killed and an error names them, so that a leak fails the test that caused it
 * and cannot disturb the next one.
 */
export async function ensureGone(pids, what, { deadlineMs = 15_000 } = {}) {
  try {
    await waitFor(`${what} to end`, async () => {
      const running = await Promise.all(pids.map(isRunning));
      return running.every((alive) => !alive);
    }, { deadlineMs });
  } catch {
    const left = [];
    for (const pid of pids) {
      if (await isRunning(pid)) {
        left.push(await describe(pid));
        try {
          process.kill(pid, 'SIGKILL');
        } catch {
          // It ended between the check and the kill.
        }
      }
    }
    if (left.length > 0) {
      throw new Error(`${what}: still running after ${deadlineMs} ms and killed: ${left.join(', ')}`);
    }
  }
}

// A WebKitGTK program (the host or the bare baseline) started with the paint probe loaded as a
// GTK module: the probe's lines arrive on descriptor 3 and are parsed into records.

import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { HostProcess } from '../../e2e/harness/host-process.mjs';
import { withDeadline } from '../../e2e/harness/wait.mjs';
import { FIRST_CONTENTFUL_PAINT_BODY } from './paint-timing.mjs';

/** One probe line as a record: { kind, uri?, method?, at?, sinceNavigation?, value?, text? }. */
export function parseProbeLine(line) {
  const space = line.indexOf(' ');
  const kind = space < 0 ? line : line.slice(0, space);
  const rest = space < 0 ? '' : line.slice(space + 1);
  if (kind === 'fcp') {
    const [sinceNavigation, at, ...uri] = rest.split(' ').reverse();
    return { kind, uri: uri.reverse().join(' '), at: Number(at), sinceNavigation: Number(sinceNavigation) };
  }
  if (kind === 'request') {
    const at = rest.indexOf(' ');
    return { kind, method: rest.slice(0, at), uri: rest.slice(at + 1) };
  }
  if (kind === 'loaded') return { kind, uri: rest };
  if (kind === 'script') return { kind, value: JSON.parse(rest) };
  return { kind, text: rest };
}

/** The records the probe sent so far, and a wait for the first one that matches. */
class ProbeRecords {
  constructor(stream) {
    this.records = [];
    this.waiters = new Set();
    createInterface({ input: stream }).on('line', (line) => {
      const record = parseProbeLine(line);
      this.records.push(record);
      for (const waiter of this.waiters) waiter(record);
    });
  }

  /** Resolves with the first record (earlier ones included) for which `match` is true. */
  waitFor(what, match, deadlineMs = 60_000) {
    const found = this.records.find(match);
    if (found) return Promise.resolve(found);
    let waiter;
    const arrived = new Promise((resolve) => {
      waiter = (record) => match(record) && resolve(record);
      this.waiters.add(waiter);
    });
    return withDeadline(what, arrived, deadlineMs).finally(() => this.waiters.delete(waiter));
  }
}

/**
 * Starts `executable` in `profile` with the probe at `probeLibrary`. `afterFcp` is an optional
 * async function body that the probe runs in the first view after its first contentful paint.
 * `startedAt` is the wall-clock time in milliseconds taken just before the process was created.
 */
export async function startProbed({ executable, args = [], profile, probeLibrary, afterFcp }) {
  const env = profile.environment({
    GTK_MODULES: probeLibrary,
    KESTROVA_PROBE_FD: '3',
    KESTROVA_PROBE_PAINT: FIRST_CONTENTFUL_PAINT_BODY,
    ...(afterFcp ? { KESTROVA_PROBE_AFTER_FCP: afterFcp } : {}),
  });
  const startedAt = performance.timeOrigin + performance.now();
  const child = spawn(executable, args, { cwd: profile.root, env, stdio: ['ignore', 'pipe', 'pipe', 'pipe'] });
  await new Promise((resolve, reject) => {
    child.once('spawn', resolve);
    child.once('error', (error) => reject(new Error(`cannot start ${executable}: ${error.message}`)));
  });
  const program = new HostProcess(child);
  const probe = new ProbeRecords(child.stdio[3]);
  const ended = program.closed.then((status) => {
    throw new Error(`${executable} ended early ${JSON.stringify(status)}; stderr: ${program.stderr.slice(-2000)}`);
  });
  ended.catch(() => {});
  return {
    program,
    probe,
    startedAt,
    /** Waits for a probe record, failing at once if the program ends first. */
    waitFor: (what, match, deadlineMs) => Promise.race([probe.waitFor(what, match, deadlineMs), ended]),
    stop: () => program.stop(),
  };
}

// How fast a page talks to the host, measured in the page of the real host:
// small calls through the bridge against the bare app:// scheme round trip,
// and 10 MiB of file contents through the bridge against the same bytes over
// a loopback HTTP connection. Prints a table and writes RESULTS.md beside this
// file.
//
// Needs an X display and a session bus; run-ipc-bench.sh provides both:
//   bench/ipc/run-ipc-bench.sh build/kestrova
// or, with DISPLAY set:  KESTROVA_HOST=build/kestrova node bench/ipc/ipc-bench.mjs

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { cpus, release, tmpdir, totalmem } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { hostBinary } from '../../e2e/harness/config.mjs';
import { ensureWindowManager } from '../../e2e/harness/display.mjs';
import { startHostSession } from '../../e2e/harness/host-session.mjs';
import { createInstallFolder } from '../../e2e/harness/install-folder.mjs';
import { writeInstallationSettings } from '../../e2e/harness/installation-settings.mjs';
import { startPageServer } from '../../e2e/harness/page-server.mjs';
import { createProfile } from '../../e2e/harness/profile.mjs';
import { createTeardown } from '../../e2e/harness/teardown.mjs';

const RESULTS_FILE = fileURLToPath(new URL('./RESULTS.md', import.meta.url));

// 1,000 sequential small calls per case, timed as 50 batches of 20.
const SMALL_PLAN = { batches: 50, batchSize: 20, warmUp: 100 };
const LARGE_SIZE = 10 * 1024 * 1024;
const LARGE_PLAN = { batches: 15, batchSize: 1, warmUp: 2 };
// The cases of one group run interleaved in rounds, so that a slow spell of
// the machine hits all of them alike.
const ROUNDS = 10;

const LARGE_FILE = 'D:\\KSWJ\\bench\\ten-mib.txt';
const WRITTEN_FILE = 'D:\\KSWJ\\bench\\written.bin';
const SMALL_STORE_FILE = '/logo.gif';

/**
 * In the page: runs the cases of one group in interleaved rounds and returns,
 * per case, the time per call of every timed batch in milliseconds. The page's
 * clock is coarse (WebKit rounds performance.now() to a millisecond), so
 * cheap calls are timed in batches of `batchSize` sequential calls. Each case
 * is { name, call, expect }: `call` is the source of an async function that
 * makes one call and returns something to compare with `expect`; a mismatch
 * stops the run, so that no failed call is ever timed as a fast one.
 */
async function measureInPage(cases, { batches, batchSize, warmUp, rounds }) {
  const compiled = cases.map(({ name, call, expect }) => ({ name, expect, call: (0, eval)(`(${call})`) }));
  const perCall = Object.fromEntries(compiled.map(({ name }) => [name, []]));
  const once = async ({ name, call, expect }) => {
    const outcome = await call();
    if (outcome !== expect) {
      throw new Error(`${name}: got ${JSON.stringify(outcome)}, expected ${JSON.stringify(expect)}`);
    }
  };
  for (const item of compiled) {
    for (let i = 0; i < warmUp; i += 1) await once(item);
  }
  const perRound = Math.ceil(batches / rounds);
  for (let round = 0; round < rounds; round += 1) {
    for (const item of compiled) {
      const times = perCall[item.name];
      for (let b = 0; b < perRound && times.length < batches; b += 1) {
        const start = performance.now();
        for (let i = 0; i < batchSize; i += 1) await once(item);
        times.push((performance.now() - start) / batchSize);
      }
    }
  }
  return perCall;
}

/** In the page: the smallest step of performance.now(), in milliseconds. */
function clockStep() {
  let step = Infinity;
  let last = performance.now();
  const until = last + 50;
  while (last < until) {
    const now = performance.now();
    if (now > last) {
      step = Math.min(step, now - last);
      last = now;
    }
  }
  return step;
}

async function runGroup(session, cases, plan) {
  const serialised = cases.map(({ name, call, expect }) => ({ name, call: call.toString(), expect }));
  const answer = await session.evaluate(measureInPage, serialised, { ...plan, rounds: ROUNDS });
  if (answer.status !== 'fulfilled') {
    throw new Error(`the measurement failed in the page: ${JSON.stringify(answer.reason)}`);
  }
  return Object.entries(answer.value).map(([name, samples]) => ({ name, samples, plan }));
}

function statistics(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const at = (fraction) => sorted[Math.min(sorted.length - 1, Math.ceil(fraction * sorted.length) - 1)];
  return {
    count: sorted.length,
    median: at(0.5),
    p95: at(0.95),
    mean: sorted.reduce((sum, value) => sum + value, 0) / sorted.length,
    min: sorted[0],
    max: sorted[sorted.length - 1],
  };
}

const milliseconds = (value) => value.toFixed(3);

function table(rows) {
  const header = ['case', 'calls (batches × size)', 'median ms', 'p95 ms', 'mean ms', 'min ms', 'max ms', 'MiB/s at median'];
  const lines = rows.map(({ name, stats, plan, bytes }) => [
    name.replaceAll('|', '\\|'),
    `${plan.batches * plan.batchSize} (${plan.batches} × ${plan.batchSize})`,
    milliseconds(stats.median),
    milliseconds(stats.p95),
    milliseconds(stats.mean),
    milliseconds(stats.min),
    milliseconds(stats.max),
    bytes ? (bytes / (1024 * 1024) / (stats.median / 1000)).toFixed(1) : '',
  ]);
  return [header, header.map(() => '---'), ...lines].map((cells) => `| ${cells.join(' | ')} |`).join('\n');
}

function quietly(command, args) {
  try {
    return execFileSync(command, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  } catch {
    return 'unknown';
  }
}

function machineNotes(executable) {
  const cpuQuota = existsSync('/sys/fs/cgroup/cpu.max') ? readFileSync('/sys/fs/cgroup/cpu.max', 'utf8').trim() : 'none';
  const cache = join(dirname(executable), 'CMakeCache.txt');
  const buildType = existsSync(cache) ? readFileSync(cache, 'utf8').match(/^CMAKE_BUILD_TYPE:STRING=(.*)$/m)?.[1] || 'unset' : 'unknown';
  return [
    `- CPU: ${cpus()[0]?.model ?? 'unknown'}, ${cpus().length} logical CPUs visible, cgroup cpu.max: ${cpuQuota}`,
    `- memory: ${(totalmem() / 1024 ** 3).toFixed(1)} GiB; kernel ${release()}`,
    `- WebKitGTK: ${quietly('dpkg-query', ['-W', '-f=${Version}', 'libwebkit2gtk-4.1-0'])}; Node ${process.version}`,
    `- host: ${executable} (CMake build type ${buildType}), under Xvfb with openbox, started by WebKitWebDriver`,
  ].join('\n');
}

async function main() {
  const teardown = createTeardown();
  try {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    const profile = await createProfile();
    teardown.add(() => profile.remove());
    const installFolder = await createInstallFolder();
    teardown.add(() => installFolder.remove());
    const scratch = await mkdtemp(join(tmpdir(), 'kestrova-ipc-bench-'));
    teardown.add(() => rm(scratch, { recursive: true, force: true }));
    const driveRoot = join(scratch, 'drives');
    await writeInstallationSettings(installFolder, { driveRoot });

    // ASCII letters, so that the same bytes are also a valid text for read_text_file.
    const large = Buffer.alloc(LARGE_SIZE);
    for (let i = 0; i < LARGE_SIZE; i += 1) large[i] = 97 + ((i * 7 + (i >> 10)) % 26);
    await mkdir(join(driveRoot, 'D', 'KSWJ', 'bench'), { recursive: true });
    await writeFile(join(driveRoot, 'D', 'KSWJ', 'bench', 'ten-mib.txt'), large);

    const pages = await startPageServer();
    teardown.add(() => pages.close());
    pages.serve('/ten-mib', large, { 'content-type': 'application/octet-stream', 'access-control-allow-origin': 'app://localhost' });

    const hostSession = await startHostSession({ installFolder, profile });
    teardown.add(() => hostSession.close());
    const { session } = hostSession;
    await session.setTimeouts({ script: 900_000 });
    await session.navigate('app://localhost/login');
    await session.executeScript((size) => {
      window.__benchPayload = new Uint8Array(size).fill(120);
    }, LARGE_SIZE);

    const small = await runGroup(session, [
      { name: 'invoke path|normalize', expect: 'D:\\KSWJ\\a', call: () => window.__KESTROVA__.invoke('path|normalize', { path: 'D:\\KSWJ\\.\\a' }) },
      {
        name: 'invoke refused (window|set_focus)',
        expect: 'Command window|set_focus not allowed by ACL',
        call: () => window.__KESTROVA__.invoke('window|set_focus', {}).then(() => 'admitted', (text) => text),
      },
      {
        name: `baseline: fetch app://localhost${SMALL_STORE_FILE}`,
        expect: readFileSync(fileURLToPath(new URL(`../../front/dist${SMALL_STORE_FILE}`, import.meta.url))).length,
        call: new Function(`return fetch('${SMALL_STORE_FILE}', { cache: 'no-store' }).then((r) => r.arrayBuffer()).then((b) => b.byteLength);`),
      },
    ], SMALL_PLAN);

    const largeCases = [
      {
        name: 'invoke fs|read_file 10 MiB (bytes)',
        expect: LARGE_SIZE,
        call: new Function(`return window.__KESTROVA__.invoke('fs|read_file', { path: ${JSON.stringify(LARGE_FILE)} }).then((b) => b.length);`),
      },
      {
        name: 'invoke fs|read_text_file 10 MiB (JSON text)',
        expect: LARGE_SIZE,
        call: new Function(`return window.__KESTROVA__.invoke('fs|read_text_file', { path: ${JSON.stringify(LARGE_FILE)} }).then((t) => t.length);`),
      },
      {
        name: 'invoke fs|write_file 10 MiB (bytes)',
        expect: null,
        call: new Function(`return window.__KESTROVA__.invoke('fs|write_file', { path: ${JSON.stringify(WRITTEN_FILE)} }, window.__benchPayload);`),
      },
      {
        name: 'baseline: fetch 10 MiB over loopback HTTP',
        expect: LARGE_SIZE,
        call: new Function(`return fetch('${pages.origin}/ten-mib', { cache: 'no-store' }).then((r) => r.arrayBuffer()).then((b) => b.byteLength);`),
      },
    ];
    const large10 = await runGroup(session, largeCases, LARGE_PLAN);
    const step = await session.executeScript(clockStep);

    const rows = [
      ...small.map((row) => ({ ...row, stats: statistics(row.samples) })),
      ...large10.map((row) => ({ ...row, stats: statistics(row.samples), bytes: LARGE_SIZE })),
    ];
    const date = new Date().toISOString();
    const report = [
      '# IPC benchmark: page ↔ host',
      '',
      `Run ${date}. Every row is one kind of call made sequentially from the \`login\` page of the real host,`,
      `timed in the page with performance.now(), whose step there is ${step.toFixed(3)} ms: small calls are timed in`,
      `batches of ${SMALL_PLAN.batchSize}, and the statistics are of the time per call of each batch (so p95 and max`,
      `are of batch averages, not of single calls). The cases of each group ran interleaved in ${ROUNDS} rounds after`,
      `${SMALL_PLAN.warmUp} (small) or ${LARGE_PLAN.warmUp} (10 MiB) warm-up calls each.`,
      '',
      table(rows),
      '',
      'Baselines: the small store file is the bare app:// scheme round trip (store lookup, no bridge);',
      'the 10 MiB loopback fetch moves the same bytes into the page over an ordinary HTTP connection.',
      '',
      '## Machine',
      '',
      machineNotes(hostBinary()),
      '',
      'Regenerate with `bench/ipc/run-ipc-bench.sh build/kestrova`.',
      '',
    ].join('\n');
    process.stdout.write(`${table(rows)}\n`);
    await writeFile(RESULTS_FILE, report);
    process.stdout.write(`written to ${RESULTS_FILE}\n`);
  } finally {
    await teardown.run();
  }
}

await main();

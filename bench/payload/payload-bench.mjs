// Payload: the compressed bytes the host's store hands out to render /login (every file the
// sign-in window requests, priced at its size in the store), against the whole store; the
// executable's size and the store's share of it; and the check that the `login` window loads
// none of the admin console's files and stays under its ceiling (a non-zero exit otherwise).
//
//   bench/run-under-x.sh build/kestrova bench/payload/payload-bench.mjs
// Writes <build>/bench/payload.json.

import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { ensureWindowManager } from '../../e2e/harness/display.mjs';
import { createProfile } from '../../e2e/harness/profile.mjs';
import { createTeardown } from '../../e2e/harness/teardown.mjs';
import { startProbed } from '../support/probed-program.mjs';
import { benchSetup, table, writeResult } from '../support/setup.mjs';
import { ratio } from '../support/stats.mjs';
import { consoleOnlyFiles } from './console-chunks.mjs';
import { manifestForStore } from './front-manifest.mjs';

const APP_ORIGIN = 'app://localhost';
const BRIDGE_PREFIX = '/__kestrova__/';
const ENTRY_PAGE = '/index.html';
// The window has finished loading once no request came for this long after its paint.
const QUIET_MS = 2000;

function readStoreIndex(setup) {
  const { files } = JSON.parse(execFileSync(setup.storeIndex, { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 }));
  return new Map(files.map((file) => [file.key, file]));
}

/** The store keys of every file the sign-in window requested; a route is the entry page. */
async function filesLoadedByLogin(setup, index) {
  const profile = await createProfile('kestrova-bench-payload-');
  const run = await startProbed({ executable: setup.host, profile, probeLibrary: setup.probeLibrary });
  try {
    await run.waitFor('the first contentful paint of /login', (record) => record.kind === 'fcp');
    for (let seen = -1; seen !== run.probe.records.length;) {
      seen = run.probe.records.length;
      await sleep(QUIET_MS);
    }
    const keys = new Set();
    for (const record of run.probe.records) {
      if (record.kind !== 'request' || !record.uri.startsWith(`${APP_ORIGIN}/`)) continue;
      const path = decodeURIComponent(new URL(record.uri).pathname);
      if (path.startsWith(BRIDGE_PREFIX)) continue;
      keys.add(index.has(path) ? path : ENTRY_PAGE);
    }
    return [...keys].sort();
  } finally {
    await run.stop();
    await profile.remove();
  }
}

async function strippedSize(executable) {
  const dir = await mkdtemp(join(tmpdir(), 'kestrova-strip-'));
  try {
    const stripped = join(dir, 'stripped');
    execFileSync('strip', ['-o', stripped, executable]);
    return (await stat(stripped)).size;
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

const kib = (bytes) => (bytes / 1024).toFixed(1);

// What the login window may load, compressed. The ceiling is today's figure with a little room:
// the benchmark fails when the exam client's start-up grows (a console page or library creeping
// into the entry); lower it as the start-up shrinks. The goal is where it should end up.
const LOGIN_CEILING_KIB = 185;
const LOGIN_GOAL_KIB = 150;

async function main() {
  const setup = benchSetup();
  const teardown = createTeardown();
  try {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    const index = readStoreIndex(setup);
    const consoleFiles = consoleOnlyFiles(await manifestForStore(new Set(index.keys())));
    const loaded = await filesLoadedByLogin(setup, index);

    const sum = (keys, field) => keys.reduce((total, key) => total + index.get(key)[field], 0);
    const storeKeys = [...index.keys()];
    const loadedConsole = loaded.filter((key) => consoleFiles.includes(key));
    const executable = { bytes: (await stat(setup.host)).size, strippedBytes: await strippedSize(setup.host) };
    const figures = {
      login: { files: loaded.length, compressedBytes: sum(loaded, 'compressed'), bytes: sum(loaded, 'size') },
      store: { files: storeKeys.length, compressedBytes: sum(storeKeys, 'compressed'), bytes: sum(storeKeys, 'size') },
      console: { files: consoleFiles.length, compressedBytes: sum(consoleFiles, 'compressed'), loadedByLogin: loadedConsole },
      executable,
    };
    const ratios = {
      loginToStore: ratio(figures.login.compressedBytes, figures.store.compressedBytes),
      storeToStrippedExecutable: ratio(figures.store.compressedBytes, executable.strippedBytes),
      compressedToPlainLogin: ratio(figures.login.compressedBytes, figures.login.bytes),
    };
    const rows = [
      ['files loaded to render /login', String(figures.login.files), kib(figures.login.compressedBytes), kib(figures.login.bytes)],
      ['the whole store', String(figures.store.files), kib(figures.store.compressedBytes), kib(figures.store.bytes)],
      ['admin console only (its frame and pages)', String(figures.console.files), kib(figures.console.compressedBytes), ''],
      ['executable (as built / stripped)', '', '', `${kib(executable.bytes)} / ${kib(executable.strippedBytes)}`],
    ];
    process.stdout.write('\nPayload of the sign-in window\n\n');
    process.stdout.write(`${table(['what', 'files', 'compressed KiB', 'plain KiB'], rows)}\n\n`);
    process.stdout.write(`login / store (compressed) = ${ratios.loginToStore}; store / stripped executable = ${ratios.storeToStrippedExecutable}\n`);
    process.stdout.write(`console files loaded by the login window: ${loadedConsole.length === 0 ? 'none (target met)' : loadedConsole.join(', ')}\n`);
    const loginKib = figures.login.compressedBytes / 1024;
    const overCeiling = loginKib > LOGIN_CEILING_KIB;
    process.stdout.write(
      `login window: ${kib(figures.login.compressedBytes)} KiB compressed; ceiling ${LOGIN_CEILING_KIB} KiB ${overCeiling ? 'EXCEEDED' : 'kept'}; goal ${LOGIN_GOAL_KIB} KiB ${loginKib <= LOGIN_GOAL_KIB ? 'met' : 'not met yet'}\n`,
    );
    process.stdout.write(`loaded: ${loaded.join(' ')}\n`);
    const written = await writeResult(setup, 'payload', { loaded, consoleFiles, figures, ratios, targets: { consoleFilesLoadedByLogin: 0, loginCeilingKib: LOGIN_CEILING_KIB, loginGoalKib: LOGIN_GOAL_KIB } });
    process.stdout.write(`written to ${written}\n`);
    if (loadedConsole.length > 0 || overCeiling) process.exitCode = 1;
  } finally {
    await teardown.run();
  }
}

await main();

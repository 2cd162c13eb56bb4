// What every in-host benchmark needs: the host under test and the benchmark programs built
// beside it, the front-end build its store was made from, and where results go.

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { mkdir, writeFile } from 'node:fs/promises';
import { cpus, release, totalmem } from 'node:os';
import { dirname, join } from 'node:path';
import { hostBinary } from '../../e2e/harness/config.mjs';

function cacheEntry(cache, name) {
  return cache.match(new RegExp(`^${name}:[A-Z]+=(.*)$`, 'm'))?.[1];
}

function requireFile(path, hint) {
  if (!existsSync(path)) throw new Error(`missing ${path} (${hint})`);
  return path;
}

/** The build that made $KESTROVA_HOST: its benchmark programs, front-end build and results folder. */
export function benchSetup() {
  const host = hostBinary();
  const buildDir = dirname(host);
  const cacheFile = requireFile(join(buildDir, 'CMakeCache.txt'), 'the host must be the one of a CMake build folder');
  const cache = readFileSync(cacheFile, 'utf8');
  const benchDir = join(buildDir, 'bench');
  const hint = 'configure with -DKESTROVA_BUILD_BENCH=ON and build';
  return {
    host,
    buildDir,
    buildType: cacheEntry(cache, 'CMAKE_BUILD_TYPE') || 'unset',
    frontDist: requireFile(cacheEntry(cache, 'KESTROVA_FRONT_DIST'), 'the front-end build the store was made from'),
    bare: requireFile(join(benchDir, 'kestrova-bench-bare'), hint),
    probeLibrary: requireFile(join(benchDir, 'libkestrova-bench-probe.so'), hint),
    storeIndex: requireFile(join(benchDir, 'kestrova-bench-store-index'), hint),
    resultsDir: benchDir,
  };
}

function quietly(command, args) {
  try {
    return execFileSync(command, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  } catch {
    return 'unknown';
  }
}

/** The machine and versions a result was measured with. */
export function machine(setup) {
  return {
    cpu: cpus()[0]?.model ?? 'unknown',
    logicalCpus: cpus().length,
    memoryGiB: Math.round((totalmem() / 1024 ** 3) * 10) / 10,
    kernel: release(),
    loadAverage: quietly('cat', ['/proc/loadavg']).split(' ').slice(0, 3).join(' '),
    webkitgtk: quietly('dpkg-query', ['-W', '-f=${Version}', 'libwebkit2gtk-4.1-0']),
    chromium: quietly(process.env.KESTROVA_BENCH_CHROMIUM ?? 'chromium', ['--version']),
    node: process.version,
    host: setup.host,
    buildType: setup.buildType,
  };
}

/** Writes `<resultsDir>/<name>.json` and returns its path. */
export async function writeResult(setup, name, result) {
  await mkdir(setup.resultsDir, { recursive: true });
  const path = join(setup.resultsDir, `${name}.json`);
  await writeFile(path, `${JSON.stringify({ benchmark: name, date: new Date().toISOString(), machine: machine(setup), ...result }, null, 2)}\n`);
  return path;
}

/** A Markdown table of `rows` (arrays of cells) under `header`. */
export function table(header, rows) {
  return [header, header.map(() => '---'), ...rows].map((cells) => `| ${cells.join(' | ')} |`).join('\n');
}

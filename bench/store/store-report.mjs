// Runs the largest-script store benchmark and prints its figure as a ratio: lookup plus
// decompression through the store against a plain one-shot Brotli decompression of the same
// bytes, each the median of interleaved repetitions. A second run with glibc told to keep freed
// memory shows how much of the difference is the allocator handing large buffers back to the
// kernel between requests (and faulting them in again).
//
//   node bench/store/store-report.mjs <build-dir>
// Writes <build-dir>/bench/store.json.

import { execFileSync } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { median, ratio } from '../support/stats.mjs';

const REPETITIONS = 10;
const STORE_CASE = 'BM_StoreLookupLargestScript';
const PLAIN_CASE = 'BM_PlainBrotliLargestScript';
// glibc: never return freed memory to the kernel, never serve large blocks with mmap.
const KEEPING_ALLOCATOR = { MALLOC_TRIM_THRESHOLD_: '4294967295', MALLOC_MMAP_THRESHOLD_: '4294967295', MALLOC_TOP_PAD_: '67108864' };

function run(binary, env) {
  const output = execFileSync(binary, [
    `--benchmark_repetitions=${REPETITIONS}`,
    '--benchmark_enable_random_interleaving=true',
    '--benchmark_format=json',
  ], { encoding: 'utf8', env: { ...process.env, ...env }, maxBuffer: 16 * 1024 * 1024 });
  const { benchmarks } = JSON.parse(output);
  const medianNs = (name) => {
    const times = benchmarks.filter((b) => b.run_name === name && b.run_type === 'iteration').map((b) => b.real_time);
    if (times.length === 0) throw new Error(`${binary} reported no ${name}`);
    return median(times);
  };
  const label = benchmarks.find((b) => b.run_name === STORE_CASE)?.label ?? '';
  return { label, storeNs: medianNs(STORE_CASE), plainNs: medianNs(PLAIN_CASE) };
}

const ms = (ns) => (ns / 1e6).toFixed(3);

async function main() {
  if (process.argv.length !== 3) throw new Error('usage: node bench/store/store-report.mjs <build-dir>');
  const buildDir = resolve(process.argv[2]);
  const binary = join(buildDir, 'bench', 'kestrova-bench-store-largest');
  const usual = run(binary, {});
  const keeping = run(binary, KEEPING_ALLOCATOR);
  const ratios = { storeToPlain: ratio(usual.storeNs, usual.plainNs), storeToPlainKeepingAllocator: ratio(keeping.storeNs, keeping.plainNs) };
  const rows = [
    ['default glibc allocator', ms(usual.storeNs), ms(usual.plainNs), String(ratios.storeToPlain)],
    ['glibc keeping freed memory', ms(keeping.storeNs), ms(keeping.plainNs), String(ratios.storeToPlainKeepingAllocator)],
  ];
  process.stdout.write(`\nStore: the largest script (${usual.label}), median of ${REPETITIONS} interleaved repetitions\n\n`);
  process.stdout.write(`| allocator | store lookup + decompression ms | plain Brotli ms | ratio |\n| --- | --- | --- | --- |\n`);
  process.stdout.write(`${rows.map((cells) => `| ${cells.join(' | ')} |`).join('\n')}\n\n`);
  process.stdout.write(`store / plain Brotli = ${ratios.storeToPlain} (target ≤ 1.1)\n`);
  const resultsDir = join(buildDir, 'bench');
  await mkdir(resultsDir, { recursive: true });
  const path = join(resultsDir, 'store.json');
  await writeFile(path, `${JSON.stringify({ benchmark: 'store', date: new Date().toISOString(), repetitions: REPETITIONS, file: usual.label, usual, keepingAllocator: keeping, ratios, targets: { storeToPlain: 1.1 } }, null, 2)}\n`);
  process.stdout.write(`written to ${path}\n`);
}

await main();

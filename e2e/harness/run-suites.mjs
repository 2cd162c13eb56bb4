// Runs system test files one after another, each in a `node --test` of its own, and says at the
// end which failed. A file whose failure came with a crash of WebKit's page process (the host
// reports one on its standard error, which the harness notes in the crash log) runs once more:
// without a GPU WebKit composites through Mesa's software GL driver, which now and then brings
// the page process down, and WebKit then ends the automation session with it. A second failure
// of the same file fails the run, crash or not.
//
//   node harness/run-suites.mjs <test files or folders...>

import { spawn } from 'node:child_process';
import { mkdtemp, readFile, readdir, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { CRASH_LOG_VARIABLE } from './page-crash.mjs';

async function testFilesUnder(path) {
  if (!(await stat(path)).isDirectory()) return [path];
  const found = [];
  for (const entry of (await readdir(path, { withFileTypes: true })).sort((a, b) => a.name.localeCompare(b.name))) {
    const inner = join(path, entry.name);
    if (entry.isDirectory()) found.push(...(await testFilesUnder(inner)));
    else if (entry.name.endsWith('.test.mjs')) found.push(inner);
  }
  return found;
}

function runFile(file, crashLog) {
  return new Promise((done) => {
    const child = spawn(process.execPath, ['--test', '--test-concurrency=1', file], {
      stdio: 'inherit',
      env: { ...process.env, [CRASH_LOG_VARIABLE]: crashLog },
    });
    child.once('close', (code, signal) => done(signal ?? code));
  });
}

async function crashesIn(crashLog) {
  const text = await readFile(crashLog, 'utf8').catch(() => '');
  return text.split('\n').filter((line) => line !== '');
}

const files = [];
for (const argument of process.argv.slice(2)) files.push(...(await testFilesUnder(resolve(argument))));
if (files.length === 0) {
  console.error('no test files given');
  process.exit(2);
}

const scratch = await mkdtemp(join(tmpdir(), 'kestrova-suites-'));
const failed = [];
const retried = [];
try {
  for (const [index, file] of files.entries()) {
    const crashLog = join(scratch, `crashes-${index}.log`);
    let status = await runFile(file, crashLog);
    const crashes = await crashesIn(crashLog);
    if (status !== 0 && crashes.length > 0) {
      retried.push(file);
      console.log(`# ${file} failed after WebKit's page process crashed (${crashes.join('; ')}); running it once more`);
      await rm(crashLog, { force: true });
      status = await runFile(file, crashLog);
    }
    if (status !== 0) failed.push(file);
  }
} finally {
  await rm(scratch, { recursive: true, force: true });
}

console.log(`# system test files: ${files.length}, run again after a page process crash: ${retried.length}, failed: ${failed.length}`);
for (const file of retried) console.log(`#   run again: ${file}`);
for (const file of failed) console.log(`#   failed: ${file}`);
process.exit(failed.length === 0 ? 0 : 1);

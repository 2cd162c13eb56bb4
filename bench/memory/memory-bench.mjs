// Memory: total PSS of a program and every process it started (web, network and GPU helpers),
// with the sign-in page shown, and with the `login`, `dialog` and `systemSetting` windows open;
// for the real host, the bare baseline (one and three windows of the same GTK/WebKitGTK layer,
// sharing one web process as the host's windows do) and chromium app windows on the same front
// end. The six cases run interleaved, round after round; each is weighed after it has settled.
//
//   bench/run-under-x.sh build/kestrova bench/memory/memory-bench.mjs
// Writes <build>/bench/memory.json.

import { ensureWindowManager } from '../../e2e/harness/display.mjs';
import { createProfile } from '../../e2e/harness/profile.mjs';
import { createTeardown } from '../../e2e/harness/teardown.mjs';
import { WINDOW_OPTIONS } from '../../e2e/harness/window-options.mjs';
import { startChromiumApp } from '../support/chromium-app.mjs';
import { startFrontServer } from '../support/front-server.mjs';
import { startProbed } from '../support/probed-program.mjs';
import { benchSetup, table, writeResult } from '../support/setup.mjs';
import { median, mib, pairedRatio } from '../support/stats.mjs';
import { weigh } from '../support/weigh.mjs';

const ROUNDS = Number(process.env.KESTROVA_BENCH_MEMORY_ROUNDS ?? 5);
const AUX_WINDOWS = [WINDOW_OPTIONS.dialog, WINDOW_OPTIONS.systemSetting];

// Run in the host's sign-in page: opens the other two windows as the front end does.
const OPEN_AUX_WINDOWS = `
for (const options of ${JSON.stringify(AUX_WINDOWS)}) {
  await window.__KESTROVA__.invoke('webview|create_webview_window', { options });
}
return 'opened';`;

/** A WebKitGTK program until `loadedPages` pages have loaded (and the first one has painted). */
async function weighProbed(setup, { executable, args = [], afterFcp, loadedPages }, profile) {
  const run = await startProbed({ executable, args, profile, probeLibrary: setup.probeLibrary, afterFcp });
  try {
    await run.waitFor('the first contentful paint', (record) => record.kind === 'fcp');
    if (afterFcp) {
      const outcome = await run.waitFor('the windows to be opened', (record) => record.kind.startsWith('script'));
      if (outcome.kind !== 'script') throw new Error(`opening the windows failed: ${outcome.text}`);
    }
    await run.waitFor(`${loadedPages} loaded pages`, () => run.probe.records.filter((record) => record.kind === 'loaded').length >= loadedPages);
    return await weigh(run.program.pid);
  } finally {
    await run.stop();
  }
}

async function weighChromium(server, { windows }, profile) {
  const app = await startChromiumApp({ profile, address: `${server.origin}/login` });
  try {
    const [first] = await app.waitForPages(1);
    await app.firstContentfulPaint(first);
    for (const options of AUX_WINDOWS.slice(0, windows - 1)) await app.openAppWindow(`${server.origin}${options.url}`);
    for (const page of await app.waitForPages(windows)) await app.waitForLoad(page);
    return await weigh(app.program.pid, profile.root);
  } finally {
    await app.stop();
  }
}

function cases(setup, server) {
  return [
    { name: 'host, login', program: 'host', windows: 1, weigh: (p) => weighProbed(setup, { executable: setup.host, loadedPages: 1 }, p) },
    { name: 'host, login + dialog + systemSetting', program: 'host', windows: 3, weigh: (p) => weighProbed(setup, { executable: setup.host, afterFcp: OPEN_AUX_WINDOWS, loadedPages: 3 }, p) },
    { name: 'bare, one window', program: 'bare', windows: 1, weigh: (p) => weighProbed(setup, { executable: setup.bare, loadedPages: 1 }, p) },
    { name: 'bare, three windows', program: 'bare', windows: 3, weigh: (p) => weighProbed(setup, { executable: setup.bare, args: ['--windows', '3'], loadedPages: 3 }, p) },
    { name: 'chromium, login', program: 'chromium', windows: 1, weigh: (p) => weighChromium(server, { windows: 1 }, p) },
    { name: 'chromium, login + dialog + systemSetting', program: 'chromium', windows: 3, weigh: (p) => weighChromium(server, { windows: 3 }, p) },
  ];
}

async function main() {
  const setup = benchSetup();
  const teardown = createTeardown();
  try {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    const server = await startFrontServer(setup.frontDist);
    teardown.add(() => server.close());
    const all = cases(setup, server);
    for (const item of all) {
      item.profile = await createProfile(`kestrova-bench-memory-${item.program}-`);
      teardown.add(() => item.profile.remove());
      item.samples = [];
    }
    for (let round = 0; round < ROUNDS; round += 1) {
      for (const item of all) {
        item.samples.push(await item.weigh(item.profile));
        process.stderr.write(`memory: ${item.name}: ${mib(item.samples.at(-1).pssKiB * 1024).toFixed(1)} MiB PSS\n`);
      }
      process.stderr.write(`memory: round ${round + 1}/${ROUNDS}\n`);
    }

    const samplesOf = (program, windows, field) => all.find((i) => i.program === program && i.windows === windows).samples.map((s) => s[field]);
    const ratios = {};
    for (const windows of [1, 3]) {
      ratios[`hostToBare${windows}`] = pairedRatio(samplesOf('host', windows, 'pssKiB'), samplesOf('bare', windows, 'pssKiB'));
      ratios[`hostToChromium${windows}`] = pairedRatio(samplesOf('host', windows, 'pssKiB'), samplesOf('chromium', windows, 'pssKiB'));
      ratios[`hostToBareUss${windows}`] = pairedRatio(samplesOf('host', windows, 'ussKiB'), samplesOf('bare', windows, 'ussKiB'));
    }
    const rows = all.map(({ name, program, windows }) => {
      const pss = samplesOf(program, windows, 'pssKiB');
      const uss = samplesOf(program, windows, 'ussKiB');
      return [name, mib(median(pss) * 1024).toFixed(1), mib(median(uss) * 1024).toFixed(1), String(all.find((i) => i.name === name).samples.at(-1).processes.length),
        String(pairedRatio(pss, samplesOf('bare', windows, 'pssKiB'))), String(pairedRatio(uss, samplesOf('bare', windows, 'ussKiB')))];
    });
    process.stdout.write(`\nMemory: PSS and USS of the program and all its processes, ${ROUNDS} interleaved rounds; ratios are medians of the rounds' ratios\n\n`);
    process.stdout.write(`${table(['case', 'PSS MiB', 'USS MiB', 'processes', 'PSS × bare, same windows', 'USS × bare'], rows)}\n\n`);
    process.stdout.write(`host / bare (PSS): ${ratios.hostToBare1} (login), ${ratios.hostToBare3} (three windows), target ≤ 1.2; ` +
      `host / chromium (PSS): ${ratios.hostToChromium1}, ${ratios.hostToChromium3}\n`);
    const written = await writeResult(setup, 'memory', {
      rounds: ROUNDS,
      cases: all.map(({ name, program, windows, samples }) => ({ name, program, windows, samples, medianPssKiB: median(samples.map((s) => s.pssKiB)) })),
      ratios,
      targets: { hostToBare: 1.2 },
    });
    process.stdout.write(`written to ${written}\n`);
  } finally {
    await teardown.run();
  }
}

await main();

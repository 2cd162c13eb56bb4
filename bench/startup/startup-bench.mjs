// Start-up: from process start to the first contentful paint of /login, for the real host, the
// bare baseline (the same GTK/WebKitGTK layer showing a one-line page) and chromium as an app
// window on the same front end served over loopback HTTP. The three run interleaved, round after
// round, so that a slow spell of this shared machine hits all of them alike; the first round
// warms their profiles and disk caches and is not counted.
//
//   bench/run-under-x.sh build/kestrova bench/startup/startup-bench.mjs
// Writes <build>/bench/startup.json.

import { ensureWindowManager } from '../../e2e/harness/display.mjs';
import { createProfile } from '../../e2e/harness/profile.mjs';
import { createTeardown } from '../../e2e/harness/teardown.mjs';
import { startChromiumApp } from '../support/chromium-app.mjs';
import { startFrontServer } from '../support/front-server.mjs';
import { startProbed } from '../support/probed-program.mjs';
import { benchSetup, table, writeResult } from '../support/setup.mjs';
import { median, pairedRatio } from '../support/stats.mjs';

const ROUNDS = Number(process.env.KESTROVA_BENCH_ROUNDS ?? 10);
const WARM_UP_ROUNDS = 1;
const LOGIN_PATH = '/login';

/** One start of a WebKitGTK program until the probe reports the paint of a page at `path`. */
async function startWithProbe(setup, executable, profile, path) {
  const run = await startProbed({ executable, profile, probeLibrary: setup.probeLibrary });
  try {
    const paint = await run.waitFor(`the first contentful paint of ${path}`, (record) =>
      record.kind === 'fcp' && (path === null || new URL(record.uri).pathname === path));
    return { startToPaint: paint.at - run.startedAt, navigationToPaint: paint.sinceNavigation };
  } finally {
    await run.stop();
  }
}

function candidates(setup, server) {
  return [
    { name: 'host', what: `${setup.host} → app://localhost${LOGIN_PATH}`, start: (profile) => startWithProbe(setup, setup.host, profile, LOGIN_PATH) },
    { name: 'bare', what: `${setup.bare} → one-line page`, start: (profile) => startWithProbe(setup, setup.bare, profile, null) },
    {
      name: 'chromium',
      what: `chromium --app=${server.origin}${LOGIN_PATH}`,
      start: async (profile) => {
        const app = await startChromiumApp({ profile, address: `${server.origin}${LOGIN_PATH}` });
        try {
          const [page] = await app.waitForPages(1);
          const paint = await app.firstContentfulPaint(page);
          return { startToPaint: paint.at - app.startedAt, navigationToPaint: paint.sinceNavigation };
        } finally {
          await app.stop();
        }
      },
    },
  ];
}

const ms = (value) => value.toFixed(0);

async function main() {
  const setup = benchSetup();
  const teardown = createTeardown();
  try {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    const server = await startFrontServer(setup.frontDist);
    teardown.add(() => server.close());
    const runs = candidates(setup, server);
    // One profile per program, kept across its runs, as on a machine where it ran before.
    for (const candidate of runs) {
      candidate.profile = await createProfile(`kestrova-bench-${candidate.name}-`);
      teardown.add(() => candidate.profile.remove());
      candidate.samples = [];
    }
    for (let round = 0; round < WARM_UP_ROUNDS + ROUNDS; round += 1) {
      for (const candidate of runs) {
        const sample = await candidate.start(candidate.profile);
        if (round >= WARM_UP_ROUNDS) candidate.samples.push(sample);
      }
      process.stderr.write(`startup: round ${round + 1 - WARM_UP_ROUNDS}/${ROUNDS}${round < WARM_UP_ROUNDS ? ' (warm-up)' : ''}\n`);
    }

    const summary = Object.fromEntries(runs.map(({ name, samples }) => [name, {
      medianMs: median(samples.map((s) => s.startToPaint)),
      minMs: Math.min(...samples.map((s) => s.startToPaint)),
      maxMs: Math.max(...samples.map((s) => s.startToPaint)),
      medianNavigationToPaintMs: median(samples.map((s) => s.navigationToPaint)),
    }]));
    const startToPaint = (name) => runs.find((candidate) => candidate.name === name).samples.map((s) => s.startToPaint);
    const ratios = {
      hostToBare: pairedRatio(startToPaint('host'), startToPaint('bare')),
      hostToChromium: pairedRatio(startToPaint('host'), startToPaint('chromium')),
    };
    const rows = runs.map(({ name }) => [name, ms(summary[name].medianMs), ms(summary[name].minMs), ms(summary[name].maxMs),
      ms(summary[name].medianNavigationToPaintMs), String(pairedRatio(startToPaint(name), startToPaint('bare'))),
      String(pairedRatio(startToPaint(name), startToPaint('chromium')))]);
    process.stdout.write(`\nStart-up: process start → first contentful paint, ${ROUNDS} interleaved rounds; ratios are medians of the rounds' ratios\n\n`);
    process.stdout.write(`${table(['program', 'median ms', 'min ms', 'max ms', 'navigation → paint, median ms', '× bare', '× chromium'], rows)}\n\n`);
    process.stdout.write(`host / bare = ${ratios.hostToBare} (target ≤ 1.25); host / chromium = ${ratios.hostToChromium} (target < 1)\n`);
    const written = await writeResult(setup, 'startup', {
      rounds: ROUNDS,
      warmUpRounds: WARM_UP_ROUNDS,
      programs: Object.fromEntries(runs.map(({ name, what, samples }) => [name, { what, samples, ...summary[name] }])),
      ratios,
      targets: { hostToBare: 1.25, hostToChromium: 1 },
    });
    process.stdout.write(`written to ${written}\n`);
  } finally {
    await teardown.run();
  }
}

await main();

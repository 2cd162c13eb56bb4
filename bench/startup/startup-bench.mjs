// Start-up: from process start to the first contentful paint of /login, for the real host, the
// bare baseline (the same GTK/WebKitGTK layer showing a one-line page), the bare program showing
// a static snapshot of the sign-in page (its markup and styles, no script) and chromium as an app
// window on the same front end served over loopback HTTP; and, for the host and chromium, from
// process start to the moment the sign-in form takes typing (the page's own performance mark).
// The four run interleaved, round after round, so that a slow spell of this shared machine hits
// all of them alike; the first round warms their profiles and disk caches and is not counted.
//
//   bench/run-under-x.sh build/kestrova bench/startup/startup-bench.mjs
// Writes <build>/bench/startup.json.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ensureWindowManager } from '../../e2e/harness/display.mjs';
import { createProfile } from '../../e2e/harness/profile.mjs';
import { createTeardown } from '../../e2e/harness/teardown.mjs';
import { startChromiumApp } from '../support/chromium-app.mjs';
import { startFrontServer } from '../support/front-server.mjs';
import { SIGN_IN_INTERACTIVE_BODY } from '../support/interactive-timing.mjs';
import { startProbed } from '../support/probed-program.mjs';
import { benchSetup, table, writeResult } from '../support/setup.mjs';
import { writeSignInSnapshot } from '../support/sign-in-snapshot.mjs';
import { median, pairedRatio } from '../support/stats.mjs';

const ROUNDS = Number(process.env.KESTROVA_BENCH_ROUNDS ?? 10);
const WARM_UP_ROUNDS = 1;
const LOGIN_PATH = '/login';
const TARGETS = { hostToBare: 1.25, hostToChromium: 0.85, interactiveHostToChromium: 0.85 };

/**
 * One start of a WebKitGTK program until the probe reports the paint of a page at `path` (any
 * page when null) and, with `interactive`, the sign-in form's mark.
 */
async function startWithProbe(setup, executable, profile, { path = null, args = [], interactive = false } = {}) {
  const run = await startProbed({
    executable,
    args,
    profile,
    probeLibrary: setup.probeLibrary,
    afterFcp: interactive ? SIGN_IN_INTERACTIVE_BODY : undefined,
  });
  try {
    const paint = await run.waitFor(`the first contentful paint of ${path ?? 'the page'}`, (record) =>
      record.kind === 'fcp' && (path === null || new URL(record.uri).pathname === path));
    const sample = { startToPaint: paint.at - run.startedAt, navigationToPaint: paint.sinceNavigation };
    if (!interactive) return sample;
    const mark = await run.waitFor('the sign-in form to take typing', (record) => record.kind === 'script' || record.kind === 'script-error');
    if (mark.kind === 'script-error') throw new Error(`the sign-in form's mark could not be read: ${mark.text}`);
    return { ...sample, startToInteractive: mark.value[0] - run.startedAt };
  } finally {
    await run.stop();
  }
}

function candidates(setup, server, snapshot) {
  return [
    {
      name: 'host',
      what: `${setup.host} → app://localhost${LOGIN_PATH}`,
      start: (profile) => startWithProbe(setup, setup.host, profile, { path: LOGIN_PATH, interactive: true }),
    },
    { name: 'bare', what: `${setup.bare} → one-line page`, start: (profile) => startWithProbe(setup, setup.bare, profile) },
    {
      name: 'snapshot',
      what: `${setup.bare} → static snapshot of ${LOGIN_PATH} (markup and styles, no script)`,
      start: (profile) => startWithProbe(setup, setup.bare, profile, { args: ['--page', snapshot, `${server.origin}${LOGIN_PATH}`] }),
    },
    {
      name: 'chromium',
      what: `chromium --app=${server.origin}${LOGIN_PATH}`,
      start: async (profile) => {
        const app = await startChromiumApp({ profile, address: `${server.origin}${LOGIN_PATH}` });
        try {
          const [page] = await app.waitForPages(1);
          const paint = await app.firstContentfulPaint(page);
          const [interactiveAt] = await app.evaluateUntil(page, 'the sign-in form to take typing in chromium',
            `(async () => {${SIGN_IN_INTERACTIVE_BODY}})()`);
          return {
            startToPaint: paint.at - app.startedAt,
            navigationToPaint: paint.sinceNavigation,
            startToInteractive: interactiveAt - app.startedAt,
          };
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
    const snapshotFolder = await mkdtemp(join(tmpdir(), 'kestrova-bench-snapshot-'));
    teardown.add(() => rm(snapshotFolder, { recursive: true, force: true }));
    const runs = candidates(setup, server, await writeSignInSnapshot(server.origin, snapshotFolder));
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

    const samplesOf = (name, key) => runs.find((candidate) => candidate.name === name).samples.map((s) => s[key]);
    const summary = Object.fromEntries(runs.map(({ name, samples }) => [name, {
      medianMs: median(samples.map((s) => s.startToPaint)),
      minMs: Math.min(...samples.map((s) => s.startToPaint)),
      maxMs: Math.max(...samples.map((s) => s.startToPaint)),
      medianNavigationToPaintMs: median(samples.map((s) => s.navigationToPaint)),
      ...(samples[0].startToInteractive === undefined ? {} : { medianInteractiveMs: median(samples.map((s) => s.startToInteractive)) }),
    }]));
    const startToPaint = (name) => samplesOf(name, 'startToPaint');
    const ratios = {
      hostToBare: pairedRatio(startToPaint('host'), startToPaint('bare')),
      hostToSnapshot: pairedRatio(startToPaint('host'), startToPaint('snapshot')),
      hostToChromium: pairedRatio(startToPaint('host'), startToPaint('chromium')),
      interactiveHostToChromium: pairedRatio(samplesOf('host', 'startToInteractive'), samplesOf('chromium', 'startToInteractive')),
    };
    const rows = runs.map(({ name }) => [name, ms(summary[name].medianMs), ms(summary[name].minMs), ms(summary[name].maxMs),
      ms(summary[name].medianNavigationToPaintMs), String(pairedRatio(startToPaint(name), startToPaint('bare'))),
      String(pairedRatio(startToPaint(name), startToPaint('chromium'))),
      summary[name].medianInteractiveMs === undefined ? '—' : ms(summary[name].medianInteractiveMs)]);
    process.stdout.write(`\nStart-up: process start → first contentful paint (and → the sign-in form takes typing), ${ROUNDS} interleaved rounds; ratios are medians of the rounds' ratios\n\n`);
    process.stdout.write(`${table(['program', 'median ms', 'min ms', 'max ms', 'navigation → paint, median ms', '× bare', '× chromium', 'start → typing, median ms'], rows)}\n\n`);
    process.stdout.write(`paint: host / bare = ${ratios.hostToBare} (target ≤ ${TARGETS.hostToBare}); host / static snapshot = ${ratios.hostToSnapshot}; `
      + `host / chromium = ${ratios.hostToChromium} (target ≤ ${TARGETS.hostToChromium})\n`);
    process.stdout.write(`typing: host / chromium = ${ratios.interactiveHostToChromium} (target ≤ ${TARGETS.interactiveHostToChromium})\n`);
    const written = await writeResult(setup, 'startup', {
      rounds: ROUNDS,
      warmUpRounds: WARM_UP_ROUNDS,
      programs: Object.fromEntries(runs.map(({ name, what, samples }) => [name, { what, samples, ...summary[name] }])),
      ratios,
      targets: TARGETS,
    });
    process.stdout.write(`written to ${written}\n`);
  } finally {
    await teardown.run();
  }
}

await main();

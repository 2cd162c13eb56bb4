// Memory of the exam page: PSS (and USS) of the real host and every process it started, first
// with `/login` shown, then, in the same host and window, with the exam page of the formal task
// T101 open and its materials in place. The exam room's doubles serve the exam; the student gets
// there as in the system tests (WebDriver, the room's student, password 8888). Each round starts
// a fresh room and a fresh host, so the rounds do not share an attempt or a profile.
//
//   bench/run-under-x.sh build/kestrova bench/memory/exam-page-memory.mjs
// Writes <build>/bench/exam-page-memory.json. The room binds fixed loopback ports: run it in a
// network namespace of its own when other suites may hold them (the Makefile's bench does).

import { startExamHost, startExamRoomWhenFree } from '../../e2e/harness/exam-setup.mjs';
import {
  configureServer,
  confirmInfoAndStart,
  enterExamPassword,
  openFormalTask,
  openSignInPage,
  signIn,
  studentAt,
  waitForExamReady,
} from '../../e2e/harness/exam-flow.mjs';
import { createTeardown } from '../../e2e/harness/teardown.mjs';
import { waitFor } from '../../e2e/harness/wait.mjs';
import { MAPPING_KINDS, pssByMappingKind } from '../support/mapping-kinds.mjs';
import { benchSetup, table, writeResult } from '../support/setup.mjs';
import { median, mib, pairedRatio } from '../support/stats.mjs';
import { weigh } from '../support/weigh.mjs';

const ROUNDS = Number(process.env.KESTROVA_BENCH_EXAM_MEMORY_ROUNDS ?? 3);
const TARGET = 1.25;
const USER = '2024001';
const PASSWORD = '123456';
const EXAM_PASSWORD = '8888';
const TASK_NAME = '计算机应用基础期末考试';

/** Runs in the page: what the document holds, to tell the two weighings apart. */
function pageContents() {
  // The store's own app:// files do not appear in resource timing; the exam server's do.
  const fetched = performance.getEntriesByType('resource').filter((entry) => entry.name.startsWith('http'));
  return {
    path: location.pathname,
    elements: document.getElementsByTagName('*').length,
    images: document.images.length,
    styleSheets: document.styleSheets.length,
    cssRules: [...document.styleSheets].reduce((total, sheet) => total + sheet.cssRules.length, 0),
    // Vite links every chunk that a lazily loaded page needs before importing it.
    preloadedChunks: document.querySelectorAll('link[rel="modulepreload"]').length,
    serverResources: fetched.map((entry) => new URL(entry.name).pathname),
  };
}

/** One sample: the host's memory, where it sits in each process, and what its window shows now. */
async function sample(host) {
  const memory = await weigh(host.hostPid);
  for (const item of memory.processes) item.kinds = await pssByMappingKind(item.pid);
  const page = await host.session.executeScript(pageContents);
  const windows = (await host.session.windowHandles()).length;
  return { ...memory, page, windows };
}

async function round() {
  const teardown = createTeardown();
  try {
    const examRoom = await startExamRoomWhenFree();
    teardown.add(() => examRoom.stop());
    // The server is configured in a first run of the host; the weighed run starts on the same
    // PC and loads the sign-in page once. Every further load of a page in one web process leaves
    // more behind (≈ 367, 391, 404 MiB after the first three loads of /login), which would
    // flatter the ratio.
    const setupRun = await startExamHost(teardown, examRoom);
    await openSignInPage(studentAt(setupRun.session));
    await configureServer(studentAt(setupRun.session));
    await setupRun.close();
    const host = await startExamHost(teardown, examRoom, { pc: setupRun.pc });
    const student = studentAt(host.session);
    await openSignInPage(student);
    const login = await sample(host);

    await signIn(student, USER, PASSWORD);
    await openFormalTask(student, TASK_NAME);
    await confirmInfoAndStart(student);
    await enterExamPassword(student, EXAM_PASSWORD);
    await waitForExamReady(student);
    await waitFor('the exam WebSocket to open', () => examRoom.room.server.openSockets(USER) === 1);
    const exam = await sample(host);
    return { login, exam };
  } finally {
    await teardown.run();
  }
}

/**
 * Each process name's median PSS (KiB) over the samples, in all and by kind of mapping; processes
 * of one name are added up (the host may run more than one web process).
 */
function byProcess(samples) {
  const names = [...new Set(samples.flatMap((s) => s.processes.map((p) => p.name)))];
  const total = (sampled, name, pick) => sampled.processes.filter((p) => p.name === name).reduce((t, p) => t + (pick(p) ?? 0), 0);
  return Object.fromEntries(
    names.map((name) => [
      name,
      {
        pssKiB: median(samples.map((s) => total(s, name, (p) => p.pssKiB))),
        kinds: Object.fromEntries(MAPPING_KINDS.map((kind) => [kind, median(samples.map((s) => total(s, name, (p) => p.kinds?.[kind])))])),
      },
    ]),
  );
}

async function main() {
  const setup = benchSetup();
  const rounds = [];
  for (let index = 0; index < ROUNDS; index += 1) {
    rounds.push(await round());
    const last = rounds.at(-1);
    process.stderr.write(
      `exam-page memory: round ${index + 1}/${ROUNDS}: login ${mib(last.login.pssKiB * 1024).toFixed(1)} MiB, ` +
        `exam page ${mib(last.exam.pssKiB * 1024).toFixed(1)} MiB PSS\n`,
    );
  }
  const of = (view, field) => rounds.map((r) => r[view][field]);
  const ratios = {
    pss: pairedRatio(of('exam', 'pssKiB'), of('login', 'pssKiB')),
    uss: pairedRatio(of('exam', 'ussKiB'), of('login', 'ussKiB')),
  };
  const processes = { login: byProcess(rounds.map((r) => r.login)), exam: byProcess(rounds.map((r) => r.exam)) };
  const fmt = (kib) => mib(kib * 1024).toFixed(1);

  const rows = ['login', 'exam'].map((view) => {
    const page = rounds.at(-1)[view].page;
    return [view === 'login' ? '`/login`' : 'exam page of T101', fmt(median(of(view, 'pssKiB'))), fmt(median(of(view, 'ussKiB'))),
      String(rounds.at(-1)[view].windows), String(page.elements), `${page.styleSheets} (${page.cssRules} rules)`, String(page.preloadedChunks), String(page.serverResources.length)];
  });
  const processRows = Object.keys({ ...processes.login, ...processes.exam }).flatMap((name) => {
    const pick = (view, kind) => (kind ? processes[view][name]?.kinds[kind] : processes[view][name]?.pssKiB) ?? 0;
    const row = (label, kind) => [label, fmt(pick('login', kind)), fmt(pick('exam', kind)), fmt(pick('exam', kind) - pick('login', kind))];
    return [row(name), ...MAPPING_KINDS.map((kind) => row(`  ${name}: ${kind}`, kind))];
  });
  process.stdout.write(`\nExam page memory: the real host, one window, ${ROUNDS} rounds (a fresh room and host each); ratios are medians of the rounds' ratios\n\n`);
  process.stdout.write(`${table(['shown', 'PSS MiB', 'USS MiB', 'windows', 'elements', 'style sheets', 'preloaded chunks', 'fetched from the exam server'], rows)}\n\n`);
  process.stdout.write(`${table(['process', 'PSS MiB, login', 'PSS MiB, exam page', 'added'], processRows)}\n\n`);
  process.stdout.write(`exam page / login (PSS): ${ratios.pss}, target ≤ ${TARGET}${ratios.pss <= TARGET ? ' — met' : ' — missed'}; (USS): ${ratios.uss}\n`);
  const written = await writeResult(setup, 'exam-page-memory', { rounds: ROUNDS, samples: rounds, processes, ratios, targets: { examToLogin: TARGET } });
  process.stdout.write(`written to ${written}\n`);
}

await main();

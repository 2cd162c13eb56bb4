// Steps of one scenario: tests that run in order on one exam, where a step makes sense only when
// the steps before it succeeded. After a failure the remaining steps are skipped, so the report
// names the first thing that went wrong instead of a cascade of follow-on failures; a picture of
// the window at the failure is kept for the reader.

import { mkdir, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

const SHOTS = join(tmpdir(), 'kestrova-exam-failures');

/**
 * `student()` gives the student (of exam-student.mjs) whose window is pictured and whose page's
 * console lines are reported at a failure, `room()` the doubles whose last requests are listed.
 */
export function scenarioSteps({ student = () => null, room = () => null } = {}) {
  let failedStep = null;
  return function step(name, body) {
    test(name, async (t) => {
      if (failedStep !== null) {
        t.skip(`the step "${failedStep}" failed`);
        return;
      }
      try {
        await body(t);
        await reportPageTrouble(student(), t);
      } catch (error) {
        failedStep = name;
        reportRequests(room(), t);
        await keepPicture(student(), name, t);
        throw error;
      }
    });
  };
}

/**
 * Errors and warnings the page logged during a step that passed: not failures, but what a
 * reader of the run should see (the console lines are taken, so each is reported once).
 */
async function reportPageTrouble(student, t) {
  if (!student) return;
  try {
    const lines = await student.session.executeScript(() => {
      const all = window.__studentConsole || [];
      const from = window.__studentConsoleReported || 0;
      window.__studentConsoleReported = all.length;
      return all.slice(from).filter((line) => /^(error|warn|uncaught|unhandled)/.test(line));
    });
    for (const line of lines) t.diagnostic(`page: ${line}`);
  } catch {
    // The step may have closed the window; there is nothing to read then.
  }
}

/** The last requests each double received, oldest first. */
function reportRequests(room, t) {
  if (!room) return;
  for (const name of ['server', 'agent', 'judge']) {
    for (const entry of room[name].log.all().slice(-8)) {
      t.diagnostic(`${name} #${entry.seq} ${entry.time} ${entry.method} ${entry.path}${entry.rawQuery ? `?${entry.rawQuery}` : ''}`);
    }
  }
}

async function keepPicture(student, name, t) {
  if (!student) return;
  try {
    for (const line of await student.consoleLines()) t.diagnostic(`page: ${line}`);
  } catch (error) {
    t.diagnostic(`no console lines of the page: ${error.message}`);
    // The session is gone with its page: what the host printed last tells why.
    for (const line of student.session.printedTail?.() ?? []) t.diagnostic(`printed: ${line}`);
  }
  try {
    const picture = await student.session.screenshot();
    await mkdir(SHOTS, { recursive: true });
    const file = join(SHOTS, `${Date.now()}-${name.replace(/[^\w\u4e00-\u9fff-]+/g, '_').slice(0, 80)}.png`);
    await writeFile(file, picture);
    t.diagnostic(`window at the failure: ${file}`);
  } catch (error) {
    t.diagnostic(`no picture of the window: ${error.message}`);
  }
}

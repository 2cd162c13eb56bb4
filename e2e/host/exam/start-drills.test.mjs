// Fault drills around the start of the client: local storage left corrupt by an earlier run, a
// server that never answers the sign-out the main window sends at start, and a local agent that
// is down at sign-in. Each ends with the student at work, or with a clear message and a retry
// that works.

import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';
import { choiceAnswer, paperQuestions, requestsTo, waitForRequests } from '../../harness/exam-evidence.mjs';
import {
  chooseOption,
  configureServer,
  confirmInfoAndStart,
  enterExamPassword,
  openFormalTask,
  openSignInPage,
  signIn,
  studentAt,
  submitSignIn,
  waitForExamReady,
} from '../../harness/exam-flow.mjs';
import { scenarioSteps } from '../../harness/exam-scenario.mjs';
import { startExamHost, startExamRoomWhenFree } from '../../harness/exam-setup.mjs';
import { createTeardown } from '../../harness/teardown.mjs';
import { waitFor } from '../../harness/wait.mjs';

const APP = 'app://localhost';
const TASK_NAME = '计算机应用基础期末考试';
const LOGOUT = '/admin-api/system/auth/logout';

/** Values an earlier run (or a hand) may have left: not JSON, the wrong shape, cut off. */
const CORRUPT_STORAGE = {
  user: '{"permissions": [',
  roleRouters: 'not a menu',
  examQuestionList: '{"quId": 1}',
  educationPaperSchemeList: '[1, 2',
  stuInfoPaper: 'undefined',
  clickedButtons: '["a", {"b": 1}',
  buttonEnable: 'null',
  examTime: '{',
  examMode: 'formal',
  fileRandomNum: '../../etc',
  temporaryId: '',
};

describe('faults at the start of the client', { concurrency: false }, () => {
  const teardown = createTeardown();
  const step = scenarioSteps({ student: () => student, room: () => room });
  let examRoom;
  let room;
  let host;
  let student;

  /** Loads the main window's page anew, as a start of the client does. */
  async function restartPage() {
    await student.session.navigate(`${APP}/`);
    await student.waitForRoute('/login');
    await student.findCss('[data-test="login-form"]');
    await student.captureConsole();
  }

  before(async () => {
    examRoom = await startExamRoomWhenFree();
    teardown.add(() => examRoom.stop());
    room = examRoom.room;
    host = await startExamHost(teardown, examRoom);
    student = studentAt(host.session);
    await openSignInPage(student);
    await configureServer(student);
  });

  after(() => teardown.run());

  step('corrupt values in local storage: the sign-in page appears, and sign-in and the exam work', async () => {
    await student.session.executeScript((values) => {
      for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
    }, CORRUPT_STORAGE);
    await restartPage();
    await signIn(student, '2024001', '123456');
    await openFormalTask(student, TASK_NAME);
    await confirmInfoAndStart(student);
    await enterExamPassword(student, '8888');
    await waitForExamReady(student);
    assert.equal(await student.textOf('[data-testid="answered-count"]'), '0');
    assert.match(await student.storage('fileRandomNum'), /^\d{6}$/, 'a new workspace number replaced the corrupt one');
    const first = paperQuestions(room, 'P201')[0];
    await chooseOption(student, choiceAnswer(first));
    await waitForRequests(room.judge, '/exam/auto/judgementForChoiceToJson', { method: 'POST' });
    await waitFor('"已答：1"', async () => (await student.textOf('[data-testid="answered-count"]')) === '1');
  });

  step('a server that never answers the sign-out at start: the sign-in page still appears and sign-in works', async () => {
    const hanging = room.server.faults.add({ path: LOGOUT, method: 'POST', action: { kind: 'hang' } });
    const before = requestsTo(room.server, LOGOUT, { method: 'POST' }).length;
    assert.notEqual(await student.storage('ACCESS_TOKEN'), null, 'a sign-in is stored');
    await restartPage();
    assert.equal(requestsTo(room.server, LOGOUT, { method: 'POST' }).length, before + 1, 'the stored sign-in was signed out');
    assert.equal(await student.storage('ACCESS_TOKEN'), null, 'the stored sign-in is forgotten');
    room.server.faults.remove(hanging);
    await signIn(student, '2024002', '123456');
  });

  step('the agent down at sign-in: the student is told the judge did not start; after a restart with the agent up, sign-in works', async () => {
    await room.agent.double.refuseConnections();
    await restartPage();
    await submitSignIn(student, '2024003', '654321');
    const box = await student.waitForMessageBox('判分程序启动失败：');
    assert.equal(box.title, '系统提示');
    assert.deepEqual(box.buttons, ['确定']);
    await room.agent.double.acceptConnections();
    // "确定" closes the main window: the click's own answer may already say the window is gone.
    await student.clickInMessageBox('确定').catch((error) => {
      if (error?.error !== 'no such window') throw error;
    });
    await waitFor('the main window to close', async () => (await host.session.windowHandles()).length === 0);
    // Under automation the host outlives its last window (the driver owns it): end it as the
    // student's closed program would be.
    await host.kill();

    const judgeStarts = requestsTo(room.agent, '/openjudgement').length;
    host = await startExamHost(teardown, examRoom, { pc: host.pc });
    student = studentAt(host.session);
    await openSignInPage(student);
    await student.captureConsole();
    await signIn(student, '2024003', '654321');
    await waitFor('the judging program to be started', () => requestsTo(room.agent, '/openjudgement').length === judgeStarts + 1);
    assert.equal(await student.messageBox(), null, 'no failure this time');
  });
});

// The host killed in the middle of an exam and started again on the same PC: the student signs
// in again, continues the unfinished exam from what the server last received, and hands in; the
// final archive holds the answers given before and after the restart.

import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';
import {
  archivesOf,
  choiceAnswer,
  judgeRecordIn,
  lastArchive,
  paperQuestions,
  requestsTo,
  studentNamed,
  waitForRequests,
} from '../../harness/exam-evidence.mjs';
import {
  chooseOption,
  configureServer,
  confirmInfoAndStart,
  enterExamPassword,
  goToQuestion,
  openFormalTask,
  openSignInPage,
  resultCard,
  signIn,
  studentAt,
  submitByHand,
  submitSignIn,
  waitForExamReady,
} from '../../harness/exam-flow.mjs';
import { scenarioSteps } from '../../harness/exam-scenario.mjs';
import { startExamHost, startExamRoomWhenFree } from '../../harness/exam-setup.mjs';
import { createTeardown } from '../../harness/teardown.mjs';
import { waitFor } from '../../harness/wait.mjs';

const USER = '2024001';
const PAPER = 'P201';
const TASK_NAME = '计算机应用基础期末考试';

describe('the host killed mid-exam and started again', { concurrency: false }, () => {
  const teardown = createTeardown();
  const step = scenarioSteps({ student: () => student, room: () => room });
  let examRoom;
  let room;
  let host;
  let student;
  let choices;
  let stuId;

  before(async () => {
    examRoom = await startExamRoomWhenFree();
    teardown.add(() => examRoom.stop());
    room = examRoom.room;
    host = await startExamHost(teardown, examRoom);
    student = studentAt(host.session);
    choices = paperQuestions(room, PAPER).filter((q) => q.subjectName === '选择题');
    stuId = String(studentNamed(room, USER).id);
  });

  after(() => teardown.run());

  step('the student answers two choices and the server takes a silent upload; then the host is killed', async () => {
    await openSignInPage(student);
    await configureServer(student);
    await student.captureConsole();
    await signIn(student, USER, '123456');
    await openFormalTask(student, TASK_NAME);
    await confirmInfoAndStart(student);
    await enterExamPassword(student, '8888');
    await waitForExamReady(student);
    await waitFor('the exam WebSocket to open', () => room.server.openSockets(USER) === 1);
    for (const question of choices.slice(0, 2)) {
      await goToQuestion(student, question);
      await chooseOption(student, choiceAnswer(question));
    }
    await waitForRequests(room.judge, '/exam/auto/judgementForChoiceToJson', { method: 'POST', count: 2 });
    // Both answers recorded as answered too, before the server asks for the upload.
    await waitForRequests(room.judge, '/exam/auto/judgementForButtonToJson', { method: 'POST', count: 2 });
    await waitFor('"已答：2"', async () => (await student.textOf('[data-testid="answered-count"]')) === '2');
    room.server.requestUpload(USER);
    await waitFor('the silent upload', () => archivesOf(room, USER).length === 1);
    await host.kill();
    await waitFor('the server to see the exam WebSocket gone', () => room.server.openSockets(USER) === 0);
  });

  step('started again on the same PC, the sign-in offers the unfinished exam and "继续考试" brings it back', async () => {
    host = await startExamHost(teardown, examRoom, { pc: host.pc });
    student = studentAt(host.session);
    await openSignInPage(student);
    await student.captureConsole();
    assert.equal(await student.storage('fullServerIP'), 'http://127.0.0.1:48080', 'the PC kept its server address');
    await submitSignIn(student, USER, '123456');
    await student.waitForMessageBox('检测到您有未完成的考试，是否继续未完成的考试？');
    await student.clickInMessageBox('继续考试');
    await student.waitForRoute('/examPaper/infoEnter');
    await confirmInfoAndStart(student);
    await enterExamPassword(student, '8888');
    await waitForExamReady(student);
    await waitFor('the exam WebSocket of the resumed attempt', () => room.server.openSockets(USER) === 1);
    await waitFor('"已答：2"', async () => (await student.textOf('[data-testid="answered-count"]')) === '2');
  });

  step('the last choice is answered after the restart and the paper is handed in with all three', async () => {
    await goToQuestion(student, choices[2]);
    await chooseOption(student, choiceAnswer(choices[2]));
    await waitFor('"已答：3"', async () => (await student.textOf('[data-testid="answered-count"]')) === '3');
    await submitByHand(student);
    const card = await resultCard(student);
    assert.equal(card.rows['学生成绩'], '15分');
    assert.equal(requestsTo(room.server, '/admin-api/exam/monitor/stuMonitor', { method: 'POST' }).length, 1);
    const record = judgeRecordIn(await lastArchive(room, USER), stuId, PAPER);
    assert.deepEqual(record.choices, Object.fromEntries(choices.map((q) => [q.quId, choiceAnswer(q)])));
  });
});

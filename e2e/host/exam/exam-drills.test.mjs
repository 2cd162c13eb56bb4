// Fault drills during the exam, four exams in one host: a judge that fails a choice and a server
// that refuses the archive twice; an exam WebSocket that drops and then brings the end signal three
// times; a push that asks for an upload and ends the exam at once; a judge that is down from a
// choice through the hand-in and then comes back. Each ends with the student's work on the server,
// or with a clear message and a retry that works.

import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';
import {
  archivesOf,
  choiceAnswer,
  jsonBodies,
  judgedTypes,
  judgeRecordIn,
  lastArchive,
  logMark,
  paperJudgeTypes,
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
  waitForExamReady,
} from '../../harness/exam-flow.mjs';
import { scenarioSteps } from '../../harness/exam-scenario.mjs';
import { startExamHost, startExamRoomWhenFree } from '../../harness/exam-setup.mjs';
import { createTeardown } from '../../harness/teardown.mjs';
import { waitFor } from '../../harness/wait.mjs';

const APP = 'app://localhost';
const PAPER = 'P201';
const TASK_NAME = '计算机应用基础期末考试';
const CHOICE_PATH = '/exam/auto/judgementForChoiceToJson';
const UPLOAD_PATH = '/admin-api/infra/file/upload_stu';

describe('faults during the exam', { concurrency: false }, () => {
  const teardown = createTeardown();
  const step = scenarioSteps({ student: () => student, room: () => room });
  let examRoom;
  let room;
  let host;
  let student;
  let choices;

  /** Signs `username` in from a fresh sign-in page and starts T101 up to the ready exam page. */
  async function startFormalExam(username, password) {
    await student.session.navigate(`${APP}/login`);
    await student.findCss('[data-test="login-form"]');
    await student.captureConsole();
    await signIn(student, username, password);
    await openFormalTask(student, TASK_NAME);
    await confirmInfoAndStart(student);
    await enterExamPassword(student, '8888');
    await waitForExamReady(student);
    await waitFor('the exam WebSocket to open', () => room.server.openSockets(username) === 1);
    await student.watchToasts();
  }

  before(async () => {
    examRoom = await startExamRoomWhenFree();
    teardown.add(() => examRoom.stop());
    room = examRoom.room;
    host = await startExamHost(teardown, examRoom);
    student = studentAt(host.session);
    choices = paperQuestions(room, PAPER).filter((q) => q.subjectName === '选择题');
    await openSignInPage(student);
    await configureServer(student);
  });

  after(() => teardown.run());

  step('the judge answers 500 on a choice: the student is told, and the next choice saves both', async () => {
    await startFormalExam('2024001', '123456');
    const mark = logMark(room.judge);
    room.judge.faults.add({ path: CHOICE_PATH, method: 'POST', times: 1, action: { kind: 'status', status: 500 } });
    await goToQuestion(student, choices[0]);
    await chooseOption(student, choiceAnswer(choices[0]));
    await student.waitForToast('选择的答案未能保存到评分服务');
    await goToQuestion(student, choices[1]);
    await chooseOption(student, choiceAnswer(choices[1]));
    await student.waitForToast('此前未保存的选择答案已保存');
    const sent = jsonBodies(room.judge, CHOICE_PATH, { method: 'POST', since: mark }).map((body) => body.questionId);
    assert.deepEqual(sent, [choices[0].quId, choices[0].quId, choices[1].quId], 'the failed choice is sent again first');
  });

  step('the server refuses the archive twice: "交卷失败" with "重试" until the third upload succeeds', async () => {
    room.server.faults.add({ path: UPLOAD_PATH, method: 'POST', times: 2, action: { kind: 'status', status: 500 } });
    await submitByHand(student);
    for (let failure = 1; failure <= 2; failure += 1) {
      await waitForRequests(room.server, UPLOAD_PATH, { method: 'POST', count: failure });
      const box = await student.waitForMessageBox('交卷失败');
      assert.match(box.message, /上传答卷失败/);
      assert.match(box.message, /答卷已保留在本机/);
      assert.deepEqual(box.buttons, ['重试']);
      assert.equal(await student.path(), '/examPaper', 'the student stays on the exam page');
      await student.clickInMessageBox('重试');
    }
    const card = await resultCard(student);
    assert.equal(card.rows['学生成绩'], '10分');
    assert.equal(requestsTo(room.server, UPLOAD_PATH, { method: 'POST' }).length, 3);
    const record = judgeRecordIn(await lastArchive(room, '2024001'), String(studentNamed(room, '2024001').id), PAPER);
    assert.deepEqual(record.choices, {
      [choices[0].quId]: choiceAnswer(choices[0]),
      [choices[1].quId]: choiceAnswer(choices[1]),
    });
  });

  step('the exam WebSocket drops and comes back; the end signal, sent three times after that, hands in once', async () => {
    const user = '2024002';
    await startFormalExam(user, '123456');
    const serverMark = logMark(room.server);
    const choiceMark = logMark(room.judge);
    await chooseOption(student, choiceAnswer(choices[0]));
    await waitForRequests(room.judge, CHOICE_PATH, { method: 'POST', since: choiceMark });
    const upgrades = room.server.log.all().filter((entry) => entry.upgrade).length;
    assert.equal(room.server.dropSockets(user), 1);
    await waitFor('the page to open the exam WebSocket again', () =>
      room.server.log.all().filter((entry) => entry.upgrade).length > upgrades && room.server.openSockets(user) === 1,
    );
    const judgeMark = logMark(room.judge);
    const reached = [room.server.endExam(user), room.server.endExam(user), room.server.endExam(user)];
    assert.deepEqual(reached, [1, 1, 1], 'each end signal reached the page');
    const card = await resultCard(student);
    assert.equal(card.rows['学生成绩'], '5分');
    assert.equal(archivesOf(room, user).length, 1, 'one hand-in');
    assert.equal(requestsTo(room.server, '/admin-api/tool/stopExam', { since: serverMark }).length, 1, 'the exam was stopped once');
    assert.deepEqual(judgedTypes(room.judge, judgeMark), paperJudgeTypes(room, PAPER), 'judged once');
    assert.equal((await student.toastsSeen()).filter((toast) => toast.includes('考试时间已到，系统自动交卷！')).length, 1);
  });

  step('one push asks for an upload and ends the exam: the paper is handed in with every answer', async () => {
    const user = '2024003';
    await startFormalExam(user, '654321');
    for (const question of choices) {
      await goToQuestion(student, question);
      await chooseOption(student, choiceAnswer(question));
    }
    await waitFor('"已答：3"', async () => (await student.textOf('[data-testid="answered-count"]')) === '3');
    assert.equal(room.server.push(user, { upload: 0, endStatus: 0 }), 1);
    const card = await resultCard(student);
    assert.equal(card.rows['学生成绩'], '15分');
    assert.ok(archivesOf(room, user).length >= 1);
    const record = judgeRecordIn(await lastArchive(room, user), String(studentNamed(room, user).id), PAPER);
    assert.deepEqual(record.choices, Object.fromEntries(choices.map((q) => [q.quId, choiceAnswer(q)])));
    assert.equal(await student.messageBox(), null, 'no failure shown');
  });
  step('the judge is down from a choice through "交卷", then back: "重试" hands in every choice', async () => {
    const user = '2024002';
    await startFormalExam(user, '123456');
    const serverMark = logMark(room.server);
    const choiceMark = logMark(room.judge);
    await goToQuestion(student, choices[0]);
    await chooseOption(student, choiceAnswer(choices[0]));
    await waitForRequests(room.judge, CHOICE_PATH, { method: 'POST', since: choiceMark });
    // Down: every connection to the judge is dropped unanswered.
    const down = room.judge.faults.add({ path: '*', action: { kind: 'reset' } });
    for (const question of choices.slice(1)) {
      await goToQuestion(student, question);
      await chooseOption(student, choiceAnswer(question));
    }
    await student.waitForToast('选择的答案未能保存到评分服务');

    await submitByHand(student);
    const box = await student.waitForMessageBox('交卷失败');
    assert.match(box.message, /保存选择题答案失败/);
    assert.match(box.message, /答卷已保留在本机/);
    assert.deepEqual(box.buttons, ['重试']);
    assert.equal(await student.path(), '/examPaper', 'the student stays on the exam page');
    assert.equal(requestsTo(room.server, UPLOAD_PATH, { method: 'POST', since: serverMark }).length, 0, 'nothing handed in');
    assert.equal(requestsTo(room.server, '/admin-api/tool/stopExam', { since: serverMark }).length, 0, 'the attempt stays open');

    room.judge.faults.remove(down);
    await student.clickInMessageBox('重试');
    const card = await resultCard(student);
    assert.equal(card.rows['学生成绩'], '15分');
    const record = judgeRecordIn(await lastArchive(room, user), String(studentNamed(room, user).id), PAPER);
    assert.deepEqual(record.choices, Object.fromEntries(choices.map((q) => [q.quId, choiceAnswer(q)])));
    const [stop, ...again] = requestsTo(room.server, '/admin-api/tool/stopExam', { since: serverMark });
    assert.deepEqual(again, [], 'the attempt ended once');
    const upload = requestsTo(room.server, UPLOAD_PATH, { method: 'POST', since: serverMark }).at(-1);
    assert.ok(stop.seq > upload.seq, 'the attempt ended after the upload');
  });
});

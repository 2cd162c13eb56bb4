// A practice paper that the server ends: the student works in an application with the answer
// strip shown when the end signal arrives. The page hands in by itself, brings the window back
// to full screen, judges and shows the result, whose score details match what the server scored
// from the archive it received.

import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';
import {
  archivesOf,
  choiceAnswer,
  judgedTypes,
  judgeRecordIn,
  lastArchive,
  logMark,
  paperJudgeTypes,
  paperQuestions,
  questionOf,
  requestsTo,
  serverScoreRows,
  studentNamed,
  waitForRequests,
} from '../../harness/exam-evidence.mjs';
import {
  chooseOption,
  configureServer,
  confirmInfoAndStart,
  goToQuestion,
  inAnswerView,
  openPracticePaper,
  openSignInPage,
  pressAnswer,
  resultCard,
  signIn,
  studentAt,
  waitForExamReady,
} from '../../harness/exam-flow.mjs';
import { scenarioSteps } from '../../harness/exam-scenario.mjs';
import { startExamHost, startExamRoomWhenFree } from '../../harness/exam-setup.mjs';
import { mainHostWindow } from '../../harness/exam-windows.mjs';
import { createTeardown } from '../../harness/teardown.mjs';
import { waitFor } from '../../harness/wait.mjs';
import * as x11 from '../../harness/x11.mjs';

const USER = '2024002';
const PAPER = 'P202';
const TASK_NAME = '办公软件综合练习';

describe('the end signal while the answer strip is shown', { concurrency: false }, () => {
  const teardown = createTeardown();
  const step = scenarioSteps({ student: () => student, room: () => room });
  let examRoom;
  let room;
  let host;
  let student;
  let stuId;
  let questions;

  before(async () => {
    examRoom = await startExamRoomWhenFree();
    teardown.add(() => examRoom.stop());
    room = examRoom.room;
    host = await startExamHost(teardown, examRoom);
    student = studentAt(host.session);
    stuId = String(studentNamed(room, USER).id);
    questions = paperQuestions(room, PAPER);
  });

  after(() => teardown.run());

  step('the student signs in and starts the first paper of the practice task', async () => {
    await openSignInPage(student);
    await configureServer(student);
    await student.captureConsole();
    await signIn(student, USER, '123456');
    await openPracticePaper(student, TASK_NAME);
    // Practice asks for no password: "开始考试" leads straight to the exam page.
    await confirmInfoAndStart(student);
    await waitForExamReady(student);
    await waitFor('the exam WebSocket to open', () => room.server.openSockets(USER) === 1);
  });

  step('two choices are answered and the word question is opened in its application', async () => {
    const choices = questions.filter((q) => q.subjectName === '选择题');
    for (const question of choices.slice(0, 2)) {
      await goToQuestion(student, question);
      await chooseOption(student, choiceAnswer(question));
    }
    await waitForRequests(room.judge, '/exam/auto/judgementForChoiceToJson', { count: 2 });
    await goToQuestion(student, questionOf(room, PAPER, '文字'));
    await pressAnswer(student);
    await waitFor('the agent to start WPS', () => room.agent.started.find((s) => s.path === 'WPS') ?? null);
  });

  step('the end signal hands the paper in by itself and the window is full screen again', async () => {
    assert.equal(await inAnswerView(student), true, 'the answer strip is shown when the end comes');
    await student.watchToasts();
    const judgeMark = logMark(room.judge);
    assert.ok(room.server.endExam(USER) > 0, 'the end signal reached the page');
    const card = await resultCard(student);
    assert.ok((await student.toastsSeen()).includes('考试时间已到，系统自动交卷！'));
    assert.deepEqual(judgedTypes(room.judge, judgeMark), paperJudgeTypes(room, PAPER));
    assert.equal(card.rows['学生成绩'], '20分', 'two right choices of 10 points');
    assert.equal(archivesOf(room, USER).length, 1);
    assert.equal(requestsTo(room.server, '/admin-api/tool/stopExam').length, 1);
    assert.deepEqual(room.agent.serviceCalls.filter((call) => call.endsWith('/stop')), ['screen/stop', 'key/stop']);

    const window = await mainHostWindow(host.hostPid);
    await waitFor('the main window in full screen', async () => (await x11.wmState(window)).includes('_NET_WM_STATE_FULLSCREEN'));
    assert.ok(!(await x11.wmState(window)).includes('_NET_WM_STATE_ABOVE'), 'no longer always on top');
  });

  step('the score details show the rows the server scored from the archive', async () => {
    await student.click('成绩明细');
    await student.findCss('[data-testid="score-details"]');
    await student.click('成绩明细', { selector: '.el-tabs__item' });
    const rows = await waitFor('the rows of the score table', async () => {
      const found = await student.session.executeScript(() =>
        [...document.querySelectorAll('[data-testid="score-details"] .el-table__body tr')].map((tr) =>
          [...tr.querySelectorAll('td')].map((td) => td.textContent.replace(/\s+/g, ' ').trim()),
        ),
      );
      return found.length > 0 ? found : null;
    });
    const scored = await serverScoreRows(room, USER, PAPER);
    assert.equal(rows.length, questions.length);
    assert.deepEqual(
      rows.map((cells) => cells.slice(1, 5)),
      scored.map((row, index) => [String(index + 1), row.subjectName, String(row.trueScore), String(row.score)]),
    );
    assert.equal(scored.reduce((sum, row) => sum + row.score, 0), 20);
    await student.click('成绩概要', { selector: '.el-tabs__item' });
    await student.waitForText('总得分：');
    await student.waitForText('20.0');
  });

  step('the archive on the server holds both choices and the opened question', async () => {
    const files = await lastArchive(room, USER);
    const record = judgeRecordIn(files, stuId, PAPER);
    const choices = questions.filter((q) => q.subjectName === '选择题');
    assert.deepEqual(record.choices, {
      [choices[0].quId]: choiceAnswer(choices[0]),
      [choices[1].quId]: choiceAnswer(choices[1]),
    });
    const word = questionOf(room, PAPER, '文字');
    assert.ok(record.opened.includes(word.quId));
    assert.ok(files.has(`文字/${word.quNum}/素材.docx`), 'the word material is in the archive');
  });
});

// An unfinished formal exam resumed on another PC: the first PC answers, works in the browser
// settings and hands a silent upload to the server, then dies. On a second PC (fresh drive root,
// agent, judge, profile and installation) the student signs in, accepts "继续考试", gets the paper,
// the workspace from the server's archive and the recorded answers back, adds work and hands in.
// The final archive holds the work of both PCs.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe } from 'node:test';
import {
  archivesOf,
  choiceAnswer,
  dummyRecordIn,
  judgeRecordIn,
  lastArchive,
  logMark,
  materialBytes,
  paperQuestions,
  questionOf,
  requestsTo,
  studentNamed,
  waitForRequests,
  workspaceFolder,
} from '../../harness/exam-evidence.mjs';
import {
  backToMainView,
  chooseOption,
  configureServer,
  confirmInfoAndStart,
  enterExamPassword,
  goToQuestion,
  inAnswerView,
  openFormalTask,
  openSignInPage,
  pressAnswer,
  resultCard,
  signIn,
  studentAt,
  submitByHand,
  submitSignIn,
  waitForExamReady,
} from '../../harness/exam-flow.mjs';
import { scenarioSteps } from '../../harness/exam-scenario.mjs';
import { startExamHost, startExamRoomWhenFree } from '../../harness/exam-setup.mjs';
import { closeHostWindow } from '../../harness/exam-windows.mjs';
import { createTeardown } from '../../harness/teardown.mjs';
import { waitFor } from '../../harness/wait.mjs';

const USER = '2024003';
const PASSWORD = '654321';
const PAPER = 'P201';
const TASK_NAME = '计算机应用基础期末考试';

describe('an unfinished exam resumed on another PC', { concurrency: false }, () => {
  const teardown = createTeardown();
  const step = scenarioSteps({ student: () => student, room: () => room });
  let examRoom;
  let room;
  let host;
  let student;
  let stuId;
  let questions;
  let choices;
  let firstDriveRoot;

  before(async () => {
    examRoom = await startExamRoomWhenFree();
    teardown.add(() => examRoom.stop());
    room = examRoom.room;
    host = await startExamHost(teardown, examRoom);
    student = studentAt(host.session);
    stuId = String(studentNamed(room, USER).id);
    questions = paperQuestions(room, PAPER);
    choices = questions.filter((q) => q.subjectName === '选择题');
  });

  after(() => teardown.run());

  step('on the first PC the student answers two choices, sets the browser question and the server takes a silent upload', async () => {
    await openSignInPage(student);
    await configureServer(student);
    await student.captureConsole();
    await signIn(student, USER, PASSWORD);
    await openFormalTask(student, TASK_NAME);
    await confirmInfoAndStart(student);
    await enterExamPassword(student, '8888');
    await waitForExamReady(student);
    await waitFor('the exam WebSocket to open', () => room.server.openSockets(USER) === 1);

    for (const question of choices.slice(0, 2)) {
      await goToQuestion(student, question);
      await chooseOption(student, choiceAnswer(question));
    }
    await waitForRequests(room.judge, '/exam/auto/judgementForChoiceToJson', { count: 2, method: 'POST' });
    const browser = questionOf(room, PAPER, 'windows网络设置');
    await goToQuestion(student, browser);
    await pressAnswer(student);
    await student.toWindow('browserSetting');
    await student.click('隐私、搜索和服务', { selector: '.edge-tab' });
    await student.clickCss('.common-line[data-title="跟踪防护"] .el-switch');
    await waitForRequests(room.judge, '/exam/auto/judgementForEdgeDummyToJson', { method: 'POST' });
    await closeHostWindow(host, { title: '浏览器设置', label: 'browserSetting' });
    // Both choices and the opened question are recorded as answered before the server asks.
    await waitForRequests(room.judge, '/exam/auto/judgementForButtonToJson', { method: 'POST', count: 3 });

    room.server.requestUpload(USER);
    await waitFor('the silent upload', () => archivesOf(room, USER).length === 1);
  });

  step('the first PC dies; on another PC the sign-in offers to continue the exam', async () => {
    await host.kill();
    firstDriveRoot = examRoom.driveRoot;
    await examRoom.anotherPc();
    assert.notEqual(examRoom.driveRoot, firstDriveRoot);
    host = await startExamHost(teardown, examRoom);
    student = studentAt(host.session);

    await openSignInPage(student);
    await configureServer(student);
    await student.captureConsole();
    await submitSignIn(student, USER, PASSWORD);
    const box = await student.waitForMessageBox('检测到您有未完成的考试，是否继续未完成的考试？');
    assert.equal(box.title, '提示');
    assert.deepEqual([...box.buttons].sort(), ['结束考试', '继续考试'].sort());
  });

  step('"继续考试" restores the paper and the workspace from the archive; entry passes without a way home', async () => {
    await student.clickInMessageBox('继续考试');
    await student.waitForRoute('/examPaper/infoEnter');
    assert.equal(requestsTo(room.server, '/admin-api/tool/reStartExam', { method: 'POST' }).length, 1);
    const fetched = requestsTo(room.agent, '/downloadfiles', { method: 'POST' });
    assert.equal(fetched.length, 1, 'only the archive is fetched, no material');
    assert.match(decodeURIComponent(fetched[0].rawQuery), /filename=temp\.zip/);

    const workspace = workspaceFolder(examRoom.driveRoot, USER, await student.storage('fileRandomNum'));
    const word = questionOf(room, PAPER, '文字');
    assert.deepEqual(await readFile(join(workspace, '文字', word.quNum, '素材.docx')), materialBytes(room, 'report.v2.docx'));
    const record = JSON.parse(await readFile(join(workspace, '_judge', `${stuId}_${PAPER}.json`), 'utf8'));
    assert.equal(Object.keys(record.choices).length, 2, 'the choices of the first PC are back on the drive');

    const backHome = await student.findCss('[data-test="back-home"]');
    assert.equal(await student.session.executeScript((button) => button.disabled, backHome), true);
    await confirmInfoAndStart(student);
    await enterExamPassword(student, '8888');
    await waitForExamReady(student);
    await waitFor('the exam WebSocket of the resumed attempt', () => room.server.openSockets(USER) === 1);
    assert.equal(requestsTo(room.server, '/admin-api/exam/monitor/stuMonitor', { method: 'POST' }).length, 1, 'no second registration');
  });

  step('the exam page shows the answers of the first PC', async () => {
    await goToQuestion(student, choices[0]);
    const checked = await student.session.executeScript(
      (answerId) => document.querySelector(`.el-radio[data-answer-id="${answerId}"]`)?.classList.contains('is-checked') ?? false,
      choiceAnswer(choices[0]),
    );
    assert.equal(checked, true, 'the first choice is selected again');
    await waitFor('"已答：3" (two choices and the opened browser question)', async () =>
      (await student.textOf('[data-testid="answered-count"]')) === '3',
    );
  });

  step('the student answers the last choice on the second PC and hands in by hand', async () => {
    const mark = logMark(room.judge);
    await goToQuestion(student, choices[2]);
    await chooseOption(student, choiceAnswer(choices[2]));
    const saved = await waitForRequests(room.judge, '/exam/auto/judgementForChoiceToJson', { method: 'POST', since: mark });
    assert.equal(JSON.parse(saved[0].body.toString('utf8')).questionId, choices[2].quId);
    if (await inAnswerView(student)) await backToMainView(student);
    await submitByHand(student);
    const card = await resultCard(student);
    // Three right choices (3 × 5) and tracking protection on but still "basic" (no points).
    assert.equal(card.rows['学生成绩'], '15分');
    assert.equal(archivesOf(room, USER).length, 2, 'the silent upload of the first PC and the hand-in');
  });

  step('the final archive holds the work of both PCs', async () => {
    const files = await lastArchive(room, USER);
    const record = judgeRecordIn(files, stuId, PAPER);
    assert.deepEqual(record.choices, Object.fromEntries(choices.map((q) => [q.quId, choiceAnswer(q)])));
    const edge = dummyRecordIn(files, questionOf(room, PAPER, 'windows网络设置'), stuId, PAPER);
    assert.equal(edge.answers.maskDisplay, 'true');
    const word = questionOf(room, PAPER, '文字');
    assert.deepEqual(files.get(`文字/${word.quNum}/素材.docx`), materialBytes(room, 'report.v2.docx'));
  });
});

// A whole formal exam in the real host against the exam room: the student configures the server
// on the sign-in page, signs in, opens task T101 from the home page, passes information entry
// (whitelist, proctor password, environment check), answers the choice questions, works in the
// three simulated applications (real host windows) and one agent-started application, resets a
// question, lets the server take a silent upload, hands in by hand and sees the result page judge
// and score the paper. The archive the server received proves that nothing was lost.

import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe } from 'node:test';
import { listenInPage, receivedEvents } from '../../harness/bridge-calls.mjs';
import {
  archivesOf,
  choiceAnswer,
  dummyRecordIn,
  jsonBodies,
  judgedTypes,
  judgeRecordIn,
  lastArchive,
  logMark,
  materialBytes,
  paperJudgeTypes,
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
  waitForExamReady,
} from '../../harness/exam-flow.mjs';
import { scenarioSteps } from '../../harness/exam-scenario.mjs';
import { startExamHost, startExamRoomWhenFree } from '../../harness/exam-setup.mjs';
import { closeHostWindow } from '../../harness/exam-windows.mjs';
import { createTeardown } from '../../harness/teardown.mjs';
import { waitFor } from '../../harness/wait.mjs';

const USER = '2024001';
const PAPER = 'P201';
const TASK_NAME = '计算机应用基础期末考试';
/** A program outside the exam whitelist, running when the student first presses "开始考试". */
const FORBIDDEN_APP = 'wechat.exe';

describe('a formal exam from sign-in to the archive on the server', { concurrency: false }, () => {
  const teardown = createTeardown();
  const step = scenarioSteps({ student: () => student, room: () => room });
  let examRoom;
  let room;
  let host;
  let student;
  let stuId;
  let questions;

  before(async () => {
    examRoom = await startExamRoomWhenFree({ runningApps: ['explorer.exe', 'kestrova', FORBIDDEN_APP] });
    teardown.add(() => examRoom.stop());
    room = examRoom.room;
    host = await startExamHost(teardown, examRoom);
    student = studentAt(host.session);
    stuId = String(studentNamed(room, USER).id);
    questions = paperQuestions(room, PAPER);
  });

  after(() => teardown.run());

  step('the server is configured on the sign-in page and the student signs in to the home page', async () => {
    await openSignInPage(student);
    const saved = await configureServer(student, '127.0.0.1');
    await student.captureConsole();
    assert.deepEqual(saved, { school: '星河职业学校', fullServerIP: 'http://127.0.0.1:48080' });
    await signIn(student, USER, '123456');
    assert.equal(requestsTo(room.server, '/admin-api/system/auth/login', { method: 'POST' }).length, 1);
  });

  step('T101 opens from the home page; entry passes the whitelist once the programs are closed, the password and the environment check', async () => {
    await openFormalTask(student, TASK_NAME);
    await student.watchToasts();
    await confirmInfoAndStart(student);
    // A program outside the whitelist: the "dialog" window lists it and the exam does not start.
    await student.toWindow('dialog');
    await student.waitForText('wechat');
    await student.toWindow('login');
    assert.equal(await student.path(), '/examPaper/infoEnter');
    assert.equal(requestsTo(room.agent, '/check').length, 0, 'no environment check before the whitelist passes');

    room.agent.setRunningApps(['explorer.exe', 'kestrova']);
    await student.click('开始考试');
    await enterExamPassword(student, '1234');
    await student.waitForToast('密码错误，请重新输入！');
    await enterExamPassword(student, '8888');
    await waitForExamReady(student);
    assert.equal(requestsTo(room.agent, '/check').length, 1);
    assert.equal(requestsTo(room.server, '/admin-api/exam/monitor/stuMonitor', { method: 'POST' }).length, 1);
    await waitFor('the exam WebSocket to open', () => room.server.openSockets(USER) === 1);
  });
  /** The workspace folder of this exam on the drive (the page's workspace number). */
  async function workspace() {
    return workspaceFolder(examRoom.driveRoot, USER, await student.storage('fileRandomNum'));
  }

  /** Opens the question from the main view with "答题"; the page turns into the answer strip. */
  async function openQuestion(question) {
    if (await inAnswerView(student)) await backToMainView(student);
    await goToQuestion(student, question);
    await pressAnswer(student);
  }

  step('the choice questions are answered and each choice reaches the judge', async () => {
    const choices = questions.filter((q) => q.subjectName === '选择题');
    assert.equal(choices.length, 3);
    const since = logMark(room.judge);
    // Two right answers and one wrong one: the score must tell them apart.
    const picks = [choiceAnswer(choices[0]), choiceAnswer(choices[1]), choiceAnswer(choices[2], { right: false })];
    for (const [index, question] of choices.entries()) {
      await goToQuestion(student, question);
      await chooseOption(student, picks[index]);
    }
    const saved = await waitForRequests(room.judge, '/exam/auto/judgementForChoiceToJson', { count: 3, since });
    assert.deepEqual(
      saved.map((entry) => JSON.parse(entry.body.toString('utf8'))).map((body) => [body.questionId, body.choiceAnswerId, String(body.stuId), body.paperId]),
      choices.map((q, index) => [q.quId, picks[index], stuId, PAPER]),
    );
    await waitFor('"已答：3"', async () => (await student.textOf('[data-testid="answered-count"]')) === '3');
  });

  step('the browser-settings question opens its window; tracking protection set to strict reaches the judge; the window closes', async () => {
    const question = questionOf(room, PAPER, 'windows网络设置');
    const since = logMark(room.judge);
    await openQuestion(question);
    await student.toWindow('browserSetting');
    await student.click('隐私、搜索和服务', { selector: '.edge-tab' });
    await student.clickCss('.common-line[data-title="跟踪防护"] .el-switch');
    await student.clickCss('.level-card[data-level="strict"]', { first: true });
    const posts = await waitForRequests(room.judge, '/exam/auto/judgementForEdgeDummyToJson', { count: 2, since });
    const answers = posts.map((entry) => JSON.parse(entry.body.toString('utf8')));
    assert.deepEqual(answers.map((a) => [a.edgeAnswerKeys, a.edgeAnswerValues]), [['maskDisplay', 'true'], ['protectionLevel', 'strict']]);
    for (const answer of answers) {
      assert.equal(answer.questionId, question.quId);
      assert.match(answer.filePath, new RegExp(`\\\\windows网络设置\\\\${question.quNum}$`));
    }
    await closeHostWindow(host, { title: '浏览器设置', label: 'browserSetting' });
  });

  step('the mail question opens the mail window; a sent mail reaches the judge; the window closes', async () => {
    const question = questionOf(room, PAPER, '邮箱');
    const since = logMark(room.judge);
    await openQuestion(question);
    await student.toWindow('mailSetting');
    await student.watchToasts();
    await student.click('写信');
    await student.click('快速填充考试内容', { first: true });
    await student.click('发送', { first: true });
    await student.waitForToast('邮件发送成功！');
    const answers = jsonBodies(room.judge, '/exam/auto/judgementForEmailDummyToJson', { since });
    const sent = Object.fromEntries(answers.map((a) => [a.edgeAnswerKeys, a.edgeAnswerValues]));
    assert.equal(sent.email_write_recipient, 'lecture@example.edu.cn');
    assert.equal(sent.email_write_subject, '讲座邀请');
    assert.ok(answers.every((a) => a.questionId === question.quId));
    await closeHostWindow(host, { title: '邮箱设置', label: 'mailSetting' });
  });

  step('the operating-system settings question opens its window; a saved change is handed over as a host event; the window closes', async () => {
    const question = questionOf(room, PAPER, 'windows系统设置');
    await listenInPage(student.session, { key: 'kaodian', event: 'winform-independent-kaodian-data' });
    await openQuestion(question);
    await student.toWindow('systemSetting');
    await student.clickCss('.category-card[data-category="system"]');
    await student.clickCss('[data-test="nightMode"] .el-switch');
    await student.waitForText('已选择 1 项考点');
    await student.click('保存设置');
    await student.toWindow('login');
    const events = await waitFor('the settings to reach the exam window', async () => {
      const received = await receivedEvents(student.session, 'kaodian');
      return received.length > 0 ? received : null;
    });
    assert.equal(events.length, 1);
    assert.deepEqual(
      events[0].payload.kaodianList.map((record) => record.content),
      ['windows@system@nightMode@false'],
    );
    await closeHostWindow(host, { title: 'Windows 设置', label: 'systemSetting' });
  });

  step('an agent-started question has the agent start its program on the material; a default-program question is opened by the host', async () => {
    const program = questionOf(room, PAPER, '编程题');
    await openQuestion(program);
    const started = await waitFor('the agent to start Dev-C++', () => room.agent.started.find((s) => s.path === 'Dev-C++') ?? null);
    assert.match(started.file, new RegExp(`\\\\编程题\\\\${program.quNum}\\\\sum\\.c$`));
    assert.deepEqual(await readFile(join(await workspace(), '编程题', program.quNum, 'sum.c')), materialBytes(room, 'sum.c'));
    assert.deepEqual(requestsTo(room.agent, '/start').length, 1);

    const sheet = questionOf(room, PAPER, '表格');
    await openQuestion(sheet);
    const expected = join(await workspace(), '表格', sheet.quNum, '成绩表.xlsx');
    const opened = await waitFor('the host to open the sheet with the default program', async () =>
      (await host.pc.opener.recordings()).find((args) => args.includes(expected)) ?? null,
    );
    assert.ok(opened, `opened ${expected}`);
  });

  step('"重答" with the shown code restores the question\'s material and opens it again', async () => {
    const program = questionOf(room, PAPER, '编程题');
    const file = join(await workspace(), '编程题', program.quNum, 'sum.c');
    await writeFile(file, 'int main(void) { return 42; } /* the student\'s work */\n');
    const startsBefore = room.agent.started.length;
    await backToMainView(student);
    await goToQuestion(student, program);
    await student.click('重答');
    await student.waitForText('秒后自动关闭');
    const code = await student.textOf('[data-testid="reset-code"]');
    await student.type('input[data-testid="reset-code-input"]', code);
    await student.click('确定', { within: '.el-dialog' });
    await waitFor('the agent to open the reset question', () => room.agent.started.length > startsBefore);
    assert.deepEqual(await readFile(file), materialBytes(room, 'sum.c'));
    await waitFor('the answer strip after the reset', () => inAnswerView(student));
  });

  step('a silent upload asked by the server carries the answers so far to the server', async () => {
    assert.equal(archivesOf(room, USER).length, 0);
    assert.ok(room.server.requestUpload(USER) > 0, 'the push reached the exam page');
    await waitFor('the silent upload', () => archivesOf(room, USER).length === 1);
    const files = await lastArchive(room, USER);
    const record = judgeRecordIn(files, stuId, PAPER);
    assert.equal(Object.keys(record.choices).length, 3);
    assert.equal(await inAnswerView(student), true, 'the student was not disturbed');
  });

  step('"交卷" with the code hands the paper in; the result page judges every type and shows the judge\'s score', async () => {
    const judgeMark = logMark(room.judge);
    await backToMainView(student);
    await submitByHand(student);
    const card = await resultCard(student);
    const types = judgedTypes(room.judge, judgeMark);
    assert.deepEqual(types, paperJudgeTypes(room, PAPER));
    assert.equal(types.length, 11, 'every subject but the system settings is judged');
    // Two right choices (2 × 5), strict tracking protection (5), the invitation mail (10).
    assert.equal(card.rows['学生成绩'], '25分');
    const total = await fetch(`${room.judge.url}/exam/auto/getStuSource?stuId=${stuId}&paperId=${PAPER}`, {
      headers: { authorization: `Basic ${Buffer.from(`exam:${room.judgePassword}`).toString('base64')}` },
    }).then((r) => r.json());
    assert.equal(card.rows['学生成绩'], `${total.data}分`);
    assert.equal(await student.sees('成绩明细'), false, 'a formal exam offers no score details');
    assert.equal(requestsTo(room.server, '/admin-api/tool/stopExam').length, 1);
    await waitFor('the monitoring to end', () => requestsTo(room.server, '/admin-api/exam/monitor/endMonitor', { method: 'POST' }).length === 1);
  });

  step('the archive on the server holds the answer files and the judge\'s records', async () => {
    assert.equal(archivesOf(room, USER).length, 2, 'the silent upload and the hand-in');
    const files = await lastArchive(room, USER);
    const record = judgeRecordIn(files, stuId, PAPER);
    const choices = questions.filter((q) => q.subjectName === '选择题');
    assert.deepEqual(record.choices, {
      [choices[0].quId]: choiceAnswer(choices[0]),
      [choices[1].quId]: choiceAnswer(choices[1]),
      [choices[2].quId]: choiceAnswer(choices[2], { right: false }),
    });
    for (const subject of ['windows网络设置', '邮箱', 'windows系统设置', '编程题', '表格']) {
      assert.ok(record.opened.includes(questionOf(room, PAPER, subject).quId), `${subject} recorded as opened`);
    }
    const edge = dummyRecordIn(files, questionOf(room, PAPER, 'windows网络设置'), stuId, PAPER);
    assert.deepEqual(edge.answers, { maskDisplay: 'true', protectionLevel: 'strict' });
    const mail = dummyRecordIn(files, questionOf(room, PAPER, '邮箱'), stuId, PAPER);
    assert.equal(mail.answers.email_write_recipient, 'lecture@example.edu.cn');
    const program = questionOf(room, PAPER, '编程题');
    assert.deepEqual(files.get(`编程题/${program.quNum}/sum.c`), materialBytes(room, 'sum.c'));
    const word = questionOf(room, PAPER, '文字');
    assert.deepEqual(files.get(`文字/${word.quNum}/素材.docx`), materialBytes(room, 'report.v2.docx'));
    assert.equal(files.has(`文字/${word.quNum}/标准答案/report_answer.docx`), false, 'standard answers are not downloaded');
  });
});

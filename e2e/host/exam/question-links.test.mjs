// A question whose HTML holds a link to another site and a form that posts there, in the real
// host: the form never reaches the exam page, a click on the link is refused by the host, a form
// that a page submits anyway does not leave either, and the exam goes on in the same page (its
// socket, its answers) up to the archive on the server.

import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';
import { choiceAnswer, judgeRecordIn, lastArchive, paperQuestions, studentNamed } from '../../harness/exam-evidence.mjs';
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
import { navigationRefusals, waitForRefusal } from '../../harness/navigation-refusals.mjs';
import { startPageServer } from '../../harness/page-server.mjs';
import { createTeardown } from '../../harness/teardown.mjs';
import { waitFor } from '../../harness/wait.mjs';

const USER = '2024001';
const PAPER = 'P201';
const TASK_NAME = '计算机应用基础期末考试';
const LINK_TEXT = '查看参考答案';
const FORM_BUTTON_TEXT = '提交到外站';

describe('links and forms in a question’s HTML', { concurrency: false }, () => {
  const teardown = createTeardown();
  const step = scenarioSteps({ student: () => student, room: () => room });
  let room;
  let host;
  let student;
  let pages;
  let question;

  /** The exam page's state that a navigation away would lose: route, this very document, the exam socket. */
  async function assertStillOnTheExam() {
    const shown = await student.session.executeScript(() => ({ path: location.pathname, mark: window.__e2eStays }));
    assert.deepEqual(shown, { path: '/examPaper', mark: 'this document' });
    assert.equal(room.server.openSockets(USER), 1, 'the exam WebSocket is still open');
  }

  before(async () => {
    const examRoom = await startExamRoomWhenFree();
    teardown.add(() => examRoom.stop());
    room = examRoom.room;
    pages = await startPageServer();
    teardown.add(() => pages.close());
    pages.serve('/answers', '<!doctype html><title>参考答案</title><p>another site</p>');
    // This room's copy of the paper only: the question as a hostile or careless author wrote it.
    question = paperQuestions(room, PAPER).find((q) => q.subjectName === '选择题');
    question.content +=
      `<p><a href="${pages.origin}/answers">${LINK_TEXT}</a></p>` +
      `<form action="${pages.origin}/collect" method="get"><input name="answer" value="A">` +
      `<button type="submit">${FORM_BUTTON_TEXT}</button></form>`;
    host = await startExamHost(teardown, examRoom);
    student = studentAt(host.session);
    await openSignInPage(student);
    await configureServer(student);
    await signIn(student, USER, '123456');
    await openFormalTask(student, TASK_NAME);
    await confirmInfoAndStart(student);
    await enterExamPassword(student, '8888');
    await waitForExamReady(student);
    await waitFor('the exam WebSocket to open', () => room.server.openSockets(USER) === 1);
    await student.captureConsole();
  });

  after(() => teardown.run());

  step('the question shows its link, but not the form', async () => {
    await goToQuestion(student, question);
    await student.find(LINK_TEXT, { selector: '[data-testid="question-content"] a' });
    const controls = await student.session.executeScript(() => {
      const content = document.querySelector('[data-testid="question-content"]');
      return content.querySelectorAll('form, input, button, select, textarea').length;
    });
    // The button's words may stay as text; nothing of the form can be submitted.
    assert.equal(controls, 0, 'no form or form control in the question');
    // Marks this document: a page that replaced it, even the app's own, would not carry it.
    await student.session.executeScript(() => {
      window.__e2eStays = 'this document';
    });
  });

  step('a click on the link is refused by the host; the window stays on the exam', async () => {
    const seen = navigationRefusals(host.hostOutput()).length;
    await student.click(LINK_TEXT, { selector: '[data-testid="question-content"] a' });
    assert.deepEqual(await waitForRefusal(host.hostOutput, seen, 'the link'), { label: 'login', to: pages.origin });
    assert.ok(pages.requests.some((request) => request.path === '/answers'), 'the click did navigate');
    await assertStillOnTheExam();
  });

  step('a form that a page submits anyway does not leave either', async () => {
    const seen = navigationRefusals(host.hostOutput()).length;
    await student.session.executeScript((origin, text) => {
      const form = document.createElement('form');
      form.action = `${origin}/collect`;
      form.method = 'post';
      form.innerHTML = `<input name="answer" value="A"><button type="submit">${text}</button>`;
      document.querySelector('[data-testid="question-content"]').appendChild(form);
    }, pages.origin, FORM_BUTTON_TEXT);
    await student.click(FORM_BUTTON_TEXT, { selector: '[data-testid="question-content"] form button' });
    assert.deepEqual(await waitForRefusal(host.hostOutput, seen, 'the form'), { label: 'login', to: pages.origin });
    await assertStillOnTheExam();
    await student.session.executeScript(() => document.querySelector('[data-testid="question-content"] form').remove());
  });

  step('the exam goes on: the choice is saved and handed in with the paper', async () => {
    await chooseOption(student, choiceAnswer(question));
    await waitFor('"已答：1"', async () => (await student.textOf('[data-testid="answered-count"]')) === '1');
    await submitByHand(student);
    const card = await resultCard(student);
    assert.equal(card.rows['学生成绩'], '5分');
    const record = judgeRecordIn(await lastArchive(room, USER), String(studentNamed(room, USER).id), PAPER);
    assert.deepEqual(record.choices, { [question.quId]: choiceAnswer(question) });
  });
});

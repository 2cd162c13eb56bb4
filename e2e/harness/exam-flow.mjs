// The steps a student takes through the exam client, each as the student would take it on
// screen: configuring the server on the sign-in page, signing in, opening a task from the home
// page, the information-entry checks, answering, opening questions, resetting and handing in.

import { setTimeout as sleep } from 'node:timers/promises';
import { Student } from './exam-student.mjs';
import { waitFor } from './wait.mjs';

const APP = 'app://localhost';

/** Exam steps that wait on the doubles and the downloads get more room than a click. */
const EXAM_STEP_DEADLINE_MS = 60_000;

/** The student's view of the host session's current window. */
export function studentAt(session) {
  return new Student(session);
}

/**
 * Opens the sign-in page in the session's current window, the main window `login` (the first
 * window of an automation session), loading the page afresh.
 */
export async function openSignInPage(student) {
  await student.session.navigate(`${APP}/login`);
  await student.waitForRoute('/login');
  await student.findCss('[data-test="login-form"]');
}

/**
 * "设置服务器IP": keeps "http://", types the address and saves; the page reloads with the school
 * it found for the address. Resolves with the school name shown to the login form.
 */
export async function configureServer(student, address = '127.0.0.1') {
  await student.click('设置服务器IP');
  await student.findCss('input[placeholder="请输入服务器IP"]');
  await student.type('input[placeholder="请输入服务器IP"]', address);
  await student.click('保存');
  return waitFor('the saved server and school after the reload', async () => {
    const school = await student.storage('examServerName');
    const full = await student.storage('fullServerIP');
    const ready = await student.session.executeScript(() => document.querySelector('[data-test="login-form"]') !== null);
    return school && full && ready ? { school, fullServerIP: full } : null;
  });
}

/** Types the user name and password and presses "登录". */
export async function submitSignIn(student, username, password) {
  await student.type('input[data-test="field-username"]', username);
  await student.type('input[data-test="field-password"]', password);
  await student.click('登录');
}

/** Signs in and waits for the home page. */
export async function signIn(student, username, password) {
  await submitSignIn(student, username, password);
  await student.waitForRoute('/index');
  await student.find('正式考试', { selector: '.home-card' });
}

/** Home → "正式考试" (double click) → the task list → the task's row (double click) → entry page. */
export async function openFormalTask(student, taskName) {
  await student.doubleClick('正式考试', { selector: '.home-card' });
  await student.waitForRoute('/selfTraining/trainingList');
  await student.doubleClick(taskName, { selector: '.el-table__row td', partial: true });
  await student.waitForRoute('/examPaper/infoEnter');
}

/** Home → "练习任务" → the task → the paper chooser (first paper) → "确定" → "确定开始任务吗？". */
export async function openPracticePaper(student, taskName) {
  await student.doubleClick('练习任务', { selector: '.home-card' });
  await student.waitForRoute('/selfTraining/trainingList');
  await student.doubleClick(taskName, { selector: '.el-table__row td', partial: true });
  await student.findCss('[data-test="paper-table"]');
  await student.waitForText('题目1');
  await student.click('确定', { selector: '[data-test="task-main"]' });
  await student.waitForMessageBox('确定开始任务吗？');
  await student.clickInMessageBox('确定');
  await student.waitForRoute('/examPaper/infoEnter');
}

/** "信息确认", then "开始考试" on the notices (what follows depends on the PC and the paper). */
export async function confirmInfoAndStart(student) {
  await student.click('信息确认');
  await student.click('开始考试');
}

/** The proctor's password box: types the password and confirms. */
export async function enterExamPassword(student, password) {
  await student.waitForMessageBox('请输入密码，开始考试');
  await student.type('.el-message-box input', password);
  await student.clickInMessageBox('确定');
}

/** Waits until the exam page has its materials (the header's "交卷" is enabled). */
export async function waitForExamReady(student) {
  await student.waitForRoute('/examPaper', { deadlineMs: EXAM_STEP_DEADLINE_MS });
  const button = await student.find('交卷', { selector: '[data-testid="submit"]', deadlineMs: EXAM_STEP_DEADLINE_MS });
  await waitFor(
    'the materials to be downloaded ("交卷" enabled)',
    async () => !(await student.session.executeScript((node) => node.disabled || node.classList.contains('is-disabled'), button)),
    { deadlineMs: EXAM_STEP_DEADLINE_MS },
  );
}

/**
 * The exam page ignores a second "答题" or "返回主窗口" while the first runs and for a while after
 * it ended (800 ms and 1,000 ms). A student does not press so fast; the driver keeps at least
 * that pause, plus room for the window's own moves that end the operation, after the operation's
 * visible effect.
 */
const PRESS_PAUSE_MS = { answer: 800, back: 1000 };
const WINDOW_SETTLE_MS = 700;
const lastEffect = new WeakMap();

async function pacedPress(student, operation, press) {
  const times = lastEffect.get(student) ?? {};
  const earliest = (times[operation] ?? 0) + PRESS_PAUSE_MS[operation] + WINDOW_SETTLE_MS;
  if (Date.now() < earliest) await sleep(earliest - Date.now());
  await press();
}

function noteEffect(student, operation) {
  lastEffect.set(student, { ...(lastEffect.get(student) ?? {}), [operation]: Date.now() });
}

/** Clicks the question's button in the section list (main view). */
export function goToQuestion(student, question) {
  return student.clickCss(`.section-list__button[data-question-id="${question.quId}"]`);
}

/** Chooses an option of the current choice question. */
export function chooseOption(student, answerId) {
  return student.clickCss(`.el-radio[data-answer-id="${answerId}"]`);
}

/** "答题" on the current operation question (main view or the answer strip). */
export async function pressAnswer(student) {
  await pacedPress(student, 'answer', () => student.click('答题'));
  await waitFor('the answer strip', () => inAnswerView(student));
  noteEffect(student, 'answer');
}

/** "返回主窗口" in the answer strip; waits for the main view (the section list). */
export async function backToMainView(student) {
  await pacedPress(student, 'back', () => student.click('返回主窗口'));
  await student.findCss('.section-list');
  noteEffect(student, 'back');
}

/** Whether the page shows the answer strip now. */
export function inAnswerView(student) {
  return student.session.executeScript(() => document.querySelector('.exam-page.is-answer-view') !== null);
}

/**
 * "交卷" → "确定" (unanswered count) → the code box: reads the code and types it → "确定".
 * Resolves once the code was accepted (the box locks while handing in).
 */
export async function submitByHand(student) {
  await student.click('交卷', { selector: '[data-testid="submit"]' });
  await student.waitForMessageBox('道题未答，确实交卷吗？');
  await student.clickInMessageBox('确定');
  await student.waitForMessageBox('交卷后将无法继续作答');
  const code = await student.textOf('[data-testid="submit-code"]');
  if (!/^\d{4}$/.test(code)) throw new Error(`the submission code shown is not four digits: "${code}"`);
  await student.type('input[data-testid="submit-code-input"]', code);
  await student.clickInMessageBox('确定');
}

/** The result page once judged: { rows: label → value, subject } of the result card. */
export async function resultCard(student, { deadlineMs = EXAM_STEP_DEADLINE_MS } = {}) {
  await student.waitForRoute('/examPaper/confirmPaper', { deadlineMs });
  await student.findCss('[data-testid="result-card"]', { deadlineMs });
  return waitFor(
    'the score to arrive ("交卷完成")',
    async () => {
      const card = await student.session.executeScript(() => {
        const fold = (value) => (value || '').replace(/\s+/g, ' ').trim();
        const rows = {};
        for (const row of document.querySelectorAll('[data-testid="result-card"] .result-page__row')) {
          rows[fold(row.querySelector('dt')?.textContent)] = fold(row.querySelector('dd')?.textContent);
        }
        return { rows, subject: fold(document.querySelector('[data-testid="result-card"] [data-testid="show-subject"]')?.textContent) };
      });
      return card.subject === '交卷完成' ? card : null;
    },
    { deadlineMs },
  );
}

// From the console to the exam in one real host window, against one exam room: the administrator
// makes a teacher whose role reaches the exam pages; the teacher sets up a formal exam from nothing
// through the task wizard (a scheme, a paper composed from it, a proctor password and USB
// monitoring, a session open now with the paper, student 2024001 in it); the student signs in,
// finds the task under 正式考试, is asked for the teacher's password, answers and hands in; the
// teacher's candidate list then shows the student in the session. Nothing of this task is seeded.

import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';
import { consoleCall } from '../harness/console-calls.mjs';
import { chooseInForm, clickOn, formItem, typeKeys, waitForElement } from '../harness/console-page.mjs';
import { goTo, signInConsole, startConsoleHost } from '../harness/console-session.mjs';
import { choiceAnswer, logMark, requestsTo, studentNamed } from '../harness/exam-evidence.mjs';
import {
  chooseOption,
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
} from '../harness/exam-flow.mjs';
import { scenarioSteps } from '../harness/exam-scenario.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

const ROLE = { name: '考务教师', code: 'exam_staff' };
const TEACHER = { username: 'kaowu', password: 'Kw2026ok', nickname: '考务老师' };
const STUDENT = { username: '2024001', password: '123456' };
const TASK_NAME = '计算机基础单元测验';
const PROCTOR_PASSWORD = 'Jk7788';

/** A local time as the session dialog takes it, `minutes` from now. */
function localTime(minutes) {
  const at = new Date(Date.now() + minutes * 60_000);
  const two = (n) => String(n).padStart(2, '0');
  return `${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())} ${two(at.getHours())}:${two(at.getMinutes())}:${two(at.getSeconds())}`;
}

/** Waits until the room has received `path` (`method`) once more since `mark`; resolves with { body, query } of the request. */
async function requestSince(room, method, path, mark) {
  const entry = await waitFor(`${method} ${path}`, () => requestsTo(room.server, `/admin-api${path}`, { method, since: mark })[0] ?? false);
  const text = entry.body?.toString('utf8') ?? '';
  return { body: text ? JSON.parse(text) : undefined, query: new URLSearchParams(entry.rawQuery) };
}

/** Clicks a dialog's or form's own button and waits for the request it sends. */
async function pressAndWait(session, room, selector, method, path) {
  const mark = logMark(room.server);
  await clickOn(session, selector);
  return requestSince(room, method, path, mark);
}

/** The console's success toast with `text`. */
function toast(session, text) {
  return waitForElement(session, '.el-message', text);
}

describe('a teacher sets up an exam in the console and a student takes it, in the real host', { concurrency: false }, () => {
  const teardown = createTeardown();
  let room;
  let session;
  let teacherToken;
  let task;
  let paperId;
  let sessionRow;
  const step = scenarioSteps({ student: () => (session ? studentAt(session) : null), room: () => room });

  before(async () => {
    let host;
    ({ room, host } = await startConsoleHost(teardown));
    session = host.session;
  });
  after(() => teardown.run());

  step('the administrator makes a role reaching the exam pages and a teacher in it', async () => {
    await goTo(session, '/system/role');
    await clickOn(session, '[data-action="create"]');
    const roleForm = await waitForElement(session, '.el-dialog', '角色标识');
    await typeKeys(session, `${roleForm} [data-field="name"] input`, ROLE.name);
    await typeKeys(session, `${roleForm} [data-field="code"] input`, ROLE.code);
    await typeKeys(session, `${roleForm} [data-field="sort"] input`, '9');
    await pressAndWait(session, room, `${roleForm} [data-action="submit"]`, 'POST', '/system/role/create');

    const roleRow = await waitForElement(session, '.el-table__row', ROLE.code);
    await clickOn(session, `${roleRow} [data-action="assign-menu"]`);
    const menuForm = await waitForElement(session, '.el-dialog', '菜单权限');
    await clickOn(session, `${await waitForElement(session, `${menuForm} .el-tree-node__content`, '考试管理')} .el-checkbox`);
    const assigned = await pressAndWait(session, room, `${menuForm} [data-action="submit"]`, 'POST', '/system/permission/assign-role-menu');
    assert.ok([6, 601, 611, 612].every((id) => assigned.body.menuIds.includes(id)), JSON.stringify(assigned.body));

    await goTo(session, '/system/user');
    await clickOn(session, '[data-action="create"]');
    const userForm = await waitForElement(session, '.el-dialog', '用户密码');
    await typeKeys(session, `${userForm} [data-field="nickname"] input`, TEACHER.nickname);
    await typeKeys(session, `${userForm} [data-field="username"] input`, TEACHER.username);
    await typeKeys(session, `${userForm} [data-field="password"] input`, TEACHER.password);
    const created = await pressAndWait(session, room, `${userForm} [data-action="submit"]`, 'POST', '/system/user/create');
    assert.equal(created.body.username, TEACHER.username);

    // The list holds many users: the new one is found by its name.
    await typeKeys(session, '[data-filter="username"] input', TEACHER.username);
    await clickOn(session, '[data-action="search"]');
    const userRow = await waitForElement(session, '.el-table__row', TEACHER.nickname);
    await clickOn(session, `${userRow} [data-action="more"]`);
    await clickOn(session, '.el-dropdown-menu [data-action="assign-role"]');
    const roleChoice = await waitForElement(session, '.el-dialog', '分配角色');
    await clickOn(session, `${roleChoice} [data-field="roleIds"] .el-select__wrapper`);
    await clickOn(session, '.el-select-dropdown__item', ROLE.name);
    // A multiple select stays open over the buttons: a click beside it closes it.
    await clickOn(session, `${roleChoice} .console-dialog__header`);
    const given = await pressAndWait(session, room, `${roleChoice} [data-action="submit"]`, 'POST', '/system/permission/assign-user-role');
    assert.equal(given.body.roleIds.length, 1);
  });

  step('the teacher signs in and makes the task', async () => {
    teacherToken = (await signInConsole(session, room, TEACHER)).accessToken;
    const info = await consoleCall(room, 'GET', '/system/auth/get-permission-info', { token: teacherToken });
    assert.deepEqual(info.roles, [ROLE.code]);

    await goTo(session, '/task/exam');
    await clickOn(session, '[data-action="create"]');
    await typeKeys(session, `${await formItem(session, '[data-task-dialog]', '任务名称')} input`, TASK_NAME);
    await chooseInForm(session, '[data-task-dialog]', '专业', '计算机应用');
    await clickOn(session, `${await formItem(session, '[data-task-dialog]', '是否为模板')} .el-radio`, '否');
    await clickOn(session, `${await formItem(session, '[data-task-dialog]', '是否启用')} .el-radio`, '成功');
    await pressAndWait(session, room, '[data-task-dialog] [data-action="save"]', 'POST', '/exam/task');
    task = await waitFor('the task stored', () => room.catalogue.tasks.find((t) => t.taskName === TASK_NAME) ?? false);
    assert.equal(task.taskType, 1);
  });

  step('the wizard: a scheme, a paper composed from it, the proctor password and USB monitoring', async () => {
    const row = await waitForElement(session, '.el-table__row', TASK_NAME);
    await clickOn(session, `${row} [data-action="edit"]`);
    await waitForElement(session, '.task-wizard .scheme-step');

    await clickOn(session, '.scheme-step [data-action="create"]');
    const scheme = await waitForElement(session, '.el-dialog', '添加试卷方案');
    await clickOn(session, `${scheme} [data-field="spName"] .el-select__wrapper`);
    await clickOn(session, '.el-select-dropdown__item', '单选题');
    await clickOn(session, `${scheme} [data-field="quLevel"] .el-select__wrapper`);
    await clickOn(session, '.el-select-dropdown__item', '全部');
    await clickOn(session, `${await waitForElement(session, `${scheme} .el-tree-node__content`, '计算机基础')} .el-checkbox`);
    await waitFor('the available count', () =>
      session.executeScript((root) => document.querySelector(`${root} [data-field="available"] .el-tag`)?.textContent.trim() === '3', scheme),
    );
    await typeKeys(session, `${scheme} [data-field="quNumbers"] input`, '2', { clear: true, enter: true });
    await typeKeys(session, `${scheme} [data-field="quScores"] input`, '50', { clear: true, enter: true });
    const saved = await pressAndWait(session, room, `${scheme} [data-action="save"]`, 'POST', '/exam/scheme');
    assert.deepEqual([saved.body.spName, Number(saved.body.quNumbers), Number(saved.body.quScores)], ['单选题', 2, 50]);

    await clickOn(session, '.task-wizard [data-step="试卷管理"]');
    await clickOn(session, '.paper-step [data-action="create"]');
    await typeKeys(session, `${await formItem(session, '.paper-add-dialog', '试卷数目')} input`, '1');
    await pressAndWait(session, room, '.paper-add-dialog [data-action="save"]', 'GET', '/exam/paper/add');
    paperId = await waitFor('the composed paper', () => task.paperIds[0] ?? false);
    await waitForElement(session, '.paper-step .el-table__row', paperId);

    await clickOn(session, '.task-wizard [data-step="参数设置"]');
    for (const field of ['isExamPassword', 'usb', 'isSession']) {
      const mark = logMark(room.server);
      await clickOn(session, `[data-param="${field}"] .el-switch`);
      await requestSince(room, 'PUT', '/exam/param', mark);
    }
    await typeKeys(session, '[data-param="examPassword"] input', PROCTOR_PASSWORD);
    await waitFor('the password stored', () => room.catalogue.paper(paperId).param.examPassword === PROCTOR_PASSWORD);
    const param = room.catalogue.paper(paperId).param;
    assert.deepEqual([param.isExamPassword, param.usb, param.isSession], ['0', '0', '0']);
  });

  step('the wizard: a session open now with the paper, and student 2024001 in it', async () => {
    await clickOn(session, '.task-wizard [data-step="考场设置"]');
    await clickOn(session, '.session-step [data-action="create"]');
    const dialog = await waitForElement(session, '.el-dialog', '添加考场设置');
    await typeKeys(session, `${dialog} [data-field="startTime"] input`, localTime(-5), { enter: true });
    await typeKeys(session, `${dialog} [data-field="endTime"] input`, localTime(115), { enter: true });
    await typeKeys(session, `${dialog} [data-field="allowEntry"] input`, '30');
    await typeKeys(session, `${dialog} [data-field="endAllowEntry"] input`, '60');
    await typeKeys(session, `${dialog} [data-field="allowSubmission"] input`, '0');
    await clickOn(session, `${dialog} [data-field="status"] .el-radio`, '是');
    await pressAndWait(session, room, `${dialog} [data-action="save"]`, 'POST', '/exam/session');
    [sessionRow] = await consoleCall(room, 'GET', `/exam/session/list?taskId=${task.taskId}`, { token: teacherToken });
    const listed = await waitForElement(session, '.session-step .el-table__row', sessionRow.batch);

    await clickOn(session, `${listed} .el-checkbox`);
    await clickOn(session, '.session-step [data-action="assign"]');
    await clickOn(session, '.batch-assign-dialog .el-transfer-panel .el-checkbox', paperId);
    await session.executeScript(() => document.querySelector('.batch-assign-dialog .el-transfer__buttons button:last-child').click());
    const given = await pressAndWait(session, room, '.batch-assign-dialog [data-action="save"]', 'POST', '/exam/session/set');
    assert.deepEqual(given.body.selectedIds, [paperId]);

    await clickOn(session, '.task-wizard [data-step="人员设置"]');
    await clickOn(session, '[data-action="assign-sessions"]');
    await clickOn(session, '.session-person-dialog__sessions .el-table__row td', sessionRow.batch);
    await clickOn(session, '.session-person-dialog [data-action="assign-students"]');
    const studentRow = await waitForElement(session, '.student-picker .el-table__row', STUDENT.username);
    await clickOn(session, `${studentRow} .el-checkbox`);
    await clickOn(session, '.student-picker [data-action="confirm"]');
    await waitForElement(session, '.el-message-box', '已选中 1 个学生，是否确认分配？');
    const mark = logMark(room.server);
    await clickOn(session, '.el-message-box button', '确认');
    const assigned = await requestSince(room, 'POST', '/exam/person/setSessionStu', mark);
    assert.deepEqual(assigned.body.studentIds, [studentNamed(room, STUDENT.username).id]);
    await toast(session, '成功分配 1 个学生');
  });

  step('the student finds the task, is asked for the teacher’s password, answers and hands in', async () => {
    const student = studentAt(session);
    await openSignInPage(student);
    await signIn(student, STUDENT.username, STUDENT.password);
    await openFormalTask(student, TASK_NAME);
    await student.watchToasts();
    await confirmInfoAndStart(student);
    await enterExamPassword(student, '0000');
    await student.waitForToast('密码错误，请重新输入！');
    await enterExamPassword(student, PROCTOR_PASSWORD);
    await waitForExamReady(student);

    const [first] = room.catalogue.paper(paperId).questions;
    await goToQuestion(student, first);
    await chooseOption(student, choiceAnswer(first));
    await submitByHand(student);
    const card = await resultCard(student);
    assert.equal(card.subject, '交卷完成');
    const attempt = room.server.attempts().find((a) => a.paperId === paperId);
    assert.equal(attempt?.status, 'finished');
  });

  step('the teacher’s candidate list shows the student in the session', async () => {
    await signInConsole(session, room, TEACHER);
    await goTo(session, '/task/exam');
    const row = await waitForElement(session, '.el-table__row', TASK_NAME);
    await clickOn(session, `${row} [data-action="edit"]`);
    // The wizard opens on its first step; the others are reached once it has loaded.
    await waitForElement(session, '.scheme-step .el-table__row', '单选题');
    await clickOn(session, '.task-wizard [data-step="人员设置"]');
    const candidate = await waitForElement(session, '.person-step .el-table__row', STUDENT.username);
    await waitForElement(session, candidate, sessionRow.batch);
  });
});

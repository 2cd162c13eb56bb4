// A workflow in the real host: the teacher asks for leave through the leave example's own form,
// naming the administrator as leader; the administrator approves it from the to-do list; the
// teacher then sees the approval in the request's timeline. One window, the accounts in turn.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { consoleCall } from '../harness/console-calls.mjs';
import { chooseInForm, clickOn, formItem, typeKeys, waitForElement } from '../harness/console-page.mjs';
import { goTo, signInConsole, startConsoleHost } from '../harness/console-session.mjs';
import { logMark, requestsTo } from '../harness/exam-evidence.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

const TEACHER = { username: 'teacher', password: 'teacher123' };
const ADMIN = { username: 'admin', password: 'admin123' };
const LEADER_NODE = '.bpm-timeline [data-node="Activity_oa_leader"]';
const REASON = '带学生参加省技能大赛集训';

/** The teacher's leave request with `reason`, as the room lists it. */
async function leaveWithReason(room, token) {
  const page = await consoleCall(room, 'GET', '/bpm/oa/leave/page?pageNo=1&pageSize=50', { token });
  return page.list.find((row) => row.reason === REASON);
}

describe('a leave request through its approval in the real host', { concurrency: false }, () => {
  const teardown = createTeardown();
  let room;
  let session;

  before(async () => {
    let host;
    ({ room, host } = await startConsoleHost(teardown));
    session = host.session;
  });
  after(() => teardown.run());

  test('the teacher asks, the administrator approves from the to-do list, the teacher sees the approval', async () => {
    const teacher = await signInConsole(session, room, TEACHER);
    await goTo(session, '/bpm/oa/leave/create');
    await waitForElement(session, `${LEADER_NODE} [data-action="add-user"]`);

    await chooseInForm(session, '.leave-create', '请假类型', '事假');
    for (const [label, value] of [['开始时间', '2026-03-02 08:00:00'], ['结束时间', '2026-03-03 17:00:00']]) {
      await typeKeys(session, `${await formItem(session, '.leave-create', label)} input`, value, { enter: true });
    }
    await typeKeys(session, '.leave-create textarea', REASON);

    // The leader is the starter's choice: the administrator.
    await clickOn(session, `${LEADER_NODE} [data-action="add-user"]`);
    const dialog = await waitForElement(session, '.el-dialog', '人员选择');
    await clickOn(session, `${dialog} .el-transfer-panel:first-child .el-checkbox`, '系统管理员');
    await session.executeScript((root) => [...document.querySelectorAll(`${root} .el-transfer__buttons button`)].at(-1).click(), dialog);
    await clickOn(session, `${dialog} [data-action="submit"]`);
    await waitForElement(session, `${LEADER_NODE} [data-chosen-user]`, '系统管理员');

    const mark = logMark(room.server);
    await clickOn(session, '.leave-create [data-action="submit"]');
    await waitFor('the leave request saved', () => requestsTo(room.server, '/admin-api/bpm/oa/leave/create', { method: 'POST', since: mark }).length === 1);
    const leave = await waitFor('the request listed', () => leaveWithReason(room, teacher.accessToken));
    const instanceId = String(leave.processInstanceId);
    assert.match(instanceId, /^\d+$/);

    // The administrator finds the task in the to-do list and approves it on the instance page.
    await signInConsole(session, room, ADMIN);
    await goTo(session, '/bpm/task/todo');
    const row = await waitForElement(session, '.el-table__row', instanceId);
    await clickOn(session, `${row} [data-action="handle"]`);
    await waitForElement(session, '.process-instance-detail .leave-detail', REASON);
    await clickOn(session, '.process-instance-btn-container [data-op="approve"]');
    await typeKeys(session, '[data-op-form="approve"] textarea', '同意，注意安全');
    const approving = logMark(room.server);
    await clickOn(session, '[data-op-form="approve"] [data-confirm="approve"]');
    await waitFor('the approval sent', () => requestsTo(room.server, '/admin-api/bpm/task/approve', { method: 'PUT', since: approving }).length === 1);

    // Back as the teacher: the request's progress shows the leader's approval with its reason.
    const teacherAgain = await signInConsole(session, room, TEACHER);
    await goTo(session, `/bpm/process-instance/detail?id=${instanceId}`);
    await waitForElement(session, `${LEADER_NODE} [data-task-user]`, '系统管理员');
    await waitForElement(session, `${LEADER_NODE} [data-task-reason]`, '同意，注意安全');
    const approved = await waitFor('the request approved', async () => {
      const now = await leaveWithReason(room, teacherAgain.accessToken);
      return now.status === 2 ? now : false;
    });
    assert.equal(approved.processInstanceId, leave.processInstanceId);
  });
});

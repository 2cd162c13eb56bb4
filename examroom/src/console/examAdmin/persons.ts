import type { Catalogue } from '../../data/catalogue.js';
import type { Student, Task } from '../../data/types.js';
import type { RequestContext, Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { USER_TABLE } from '../signIn.js';
import { parseTime } from '../times.js';
import { jsonObject, pageOf, teacher, TASK_RIGHTS, text } from './access.js';
import { classNames, classOf } from './classes.js';
import { taskSessions } from './sessions.js';
import { schoolTask } from './tasks.js';

/**
 * The candidates of a task: the students who sit it (the task's `studentIds`, which the student
 * endpoints check) and the exam session each of them is assigned to. Students are the console's
 * users of user type "2".
 */

/** User type of students among the console's users. */
const STUDENT_USER_TYPE = '2';

interface StudentRow {
  id: number;
  username: string;
  nickname: string;
  className: string;
  status: number;
  createTime: number;
}

interface CandidateRow {
  id: number;
  username: string;
  nickname: string;
  className: string;
  batch: string;
}

// Student id → session id, per task.
const assignmentsByTask = new WeakMap<Task, Map<number, string>>();

function assignments(task: Task): Map<number, string> {
  let map = assignmentsByTask.get(task);
  if (!map) {
    map = new Map();
    assignmentsByTask.set(task, map);
  }
  return map;
}

/** The students of a school as the console's user list has them (status, creation time). */
function studentRows(state: ServerState, tenantId: number): StudentRow[] {
  const users = new Map(state.console.mustTable(USER_TABLE).all().map((user) => [user.id, user]));
  return state.catalogue.studentsOf(tenantId).map((student) => {
    const user = users.get(student.id);
    return {
      id: student.id,
      username: student.username,
      nickname: student.nickname,
      className: classOf(student.id),
      status: typeof user?.status === 'number' ? user.status : 0,
      createTime: typeof user?.createTime === 'number' ? user.createTime : 0,
    };
  });
}

/** The batch of the task's session, or "" when it has none (any more). */
function batchOf(catalogue: Catalogue, task: Task, sessionId: string | undefined): string {
  if (sessionId === undefined) return '';
  return taskSessions(catalogue, task).find((s) => s.sessionId === sessionId)?.batch ?? '';
}

function candidateRow(catalogue: Catalogue, task: Task, student: Student): CandidateRow {
  return {
    id: student.id,
    username: student.username,
    nickname: student.nickname,
    className: classOf(student.id),
    batch: batchOf(catalogue, task, assignments(task).get(student.id)),
  };
}

/** The school's students who sit the task (every one while the task names none). */
function candidates(catalogue: Catalogue, task: Task): Student[] {
  return catalogue.studentsOf(task.tenantId).filter((s) => task.studentIds === undefined || task.studentIds.includes(s.id));
}

/** The student ids of a body: a non-empty list of students of the task's school. */
function studentIdsOf(catalogue: Catalogue, task: Task, value: unknown): number[] {
  if (!Array.isArray(value) || value.length === 0) refuse(CONSOLE_CODES.invalid, '请至少选择一名学生');
  const school = new Set(catalogue.studentsOf(task.tenantId).map((s) => s.id));
  return value.map((v) => {
    const id = Number(text(v));
    if (!Number.isInteger(id) || !school.has(id)) refuse(CONSOLE_CODES.invalid, `学生不存在（编号 ${text(v)}）`);
    return id;
  });
}

/** The session of the task a body names, or undefined when it names none. */
function sessionOf(catalogue: Catalogue, task: Task, value: unknown): { sessionId: string; batch: string } | undefined {
  const sessionId = text(value);
  if (sessionId === '') return undefined;
  const session = taskSessions(catalogue, task).find((s) => s.sessionId === sessionId);
  if (!session) refuse(CONSOLE_CODES.notFound, `考场设置不存在（编号 ${sessionId}）`);
  return session;
}

/** A time range of the student picker: startTime/endTime, or createTime[0]/[1]. */
function createdWithin(ctx: RequestContext): (time: number) => boolean {
  const from = ctx.query('startTime') || ctx.query('createTime[0]') || undefined;
  const to = ctx.query('endTime') || ctx.query('createTime[1]') || undefined;
  const start = from === undefined ? -Infinity : parseTime(from);
  const end = to === undefined ? Infinity : parseTime(to);
  if (start === undefined || end === undefined) refuse(CONSOLE_CODES.invalid, `创建时间的时间范围无效：${from ?? ''} ~ ${to ?? ''}`);
  return (time) => time >= start && time <= end;
}

export function personRoutes(state: ServerState): Route[] {
  const { catalogue } = state;
  const base = `${API_PREFIX}/exam/person`;
  return [
    {
      method: 'GET',
      path: `${base}/getList`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        const task = schoolTask(catalogue, tenant.id, ctx.query('taskId') ?? '');
        return ok(pageOf(ctx, candidates(catalogue, task).map((s) => candidateRow(catalogue, task, s))));
      },
    },
    {
      method: 'DELETE',
      path: `${base}/removeTaskStu`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.delete);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        const gone = new Set(studentIdsOf(catalogue, task, body.studentIds));
        // A task that named nobody was sat by the whole school: it names the rest from now on.
        task.studentIds = candidates(catalogue, task).map((s) => s.id).filter((id) => !gone.has(id));
        for (const id of gone) assignments(task).delete(id);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${base}/getSessionStuBySearch`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        const userType = ctx.query('userType') ?? '';
        const within = createdWithin(ctx);
        const username = ctx.query('username') ?? '';
        const nickname = ctx.query('nickname') ?? '';
        const className = ctx.query('className') ?? '';
        const status = ctx.query('status') ?? '';
        const rows =
          userType !== '' && userType !== STUDENT_USER_TYPE
            ? []
            : studentRows(state, tenant.id).filter(
                (s) =>
                  s.username.includes(username) &&
                  s.nickname.includes(nickname) &&
                  s.className.includes(className) &&
                  (status === '' || String(s.status) === status) &&
                  within(s.createTime),
              );
        return ok(pageOf(ctx, rows));
      },
    },
    {
      method: 'POST',
      path: `${base}/setSessionStu`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.create);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        const ids = studentIdsOf(catalogue, task, body.studentIds);
        const session = sessionOf(catalogue, task, body.sessionId);
        // Students given a session of the task sit the task too.
        if (task.studentIds !== undefined) task.studentIds = [...new Set([...task.studentIds, ...ids])];
        if (session) for (const id of ids) assignments(task).set(id, session.sessionId);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${base}/getSessionStu`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        const task = schoolTask(catalogue, tenant.id, ctx.query('taskId') ?? '');
        const session = sessionOf(catalogue, task, ctx.query('sessionId'));
        const status = ctx.query('status') ?? '';
        const enabled = new Map(studentRows(state, tenant.id).map((s) => [s.id, String(s.status)]));
        const rows = candidates(catalogue, task)
          .filter((s) => session !== undefined && assignments(task).get(s.id) === session.sessionId)
          .filter((s) => status === '' || enabled.get(s.id) === status)
          .map((s) => candidateRow(catalogue, task, s));
        return ok(pageOf(ctx, rows));
      },
    },
    {
      method: 'DELETE',
      path: `${base}/removeSessionStu`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.delete);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        const ids = studentIdsOf(catalogue, task, body.studentIds);
        const session = sessionOf(catalogue, task, body.sessionId);
        if (!session) refuse(CONSOLE_CODES.invalid, '请先选择考场');
        // The students stay candidates of the task; they only leave this session.
        for (const id of ids) if (assignments(task).get(id) === session.sessionId) assignments(task).delete(id);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/class/getClassName`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        return ok(classNames(catalogue.studentsOf(tenant.id).map((s) => s.id)).map((className) => ({ className })));
      },
    },
  ];
}

import type { Catalogue } from '../../data/catalogue.js';
import type { Paper, Task } from '../../data/types.js';
import type { Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { parseTime } from '../times.js';
import { jsonObject, teacher, TASK_RIGHTS, text } from './access.js';
import { schoolTask } from './tasks.js';

/**
 * The exam sessions of a task. A session given to papers becomes their `educationPaperSession`
 * (start, end, `allowSubmission`): what students of those papers meet.
 */

export interface SessionRow {
  sessionId: string;
  taskId: string;
  batch: string;
  startTime: string;
  endTime: string;
  allowEntry: string;
  endAllowEntry: string;
  allowSubmission: string;
  status: '0' | '1';
  paperIds: string[];
}

const sessionsByTask = new WeakMap<Task, SessionRow[]>();
let lastSessionId = 7000;

/** The task's sessions; at first the sessions its papers already carry. */
export function taskSessions(catalogue: Catalogue, task: Task): SessionRow[] {
  let sessions = sessionsByTask.get(task);
  if (!sessions) {
    sessions = [];
    for (const paper of catalogue.papersOf(task.taskId)) {
      if (!paper.session) continue;
      const same = sessions.find((s) => s.batch === paper.session!.batch);
      if (same) same.paperIds.push(paper.paperId);
      else sessions.push({ sessionId: String(++lastSessionId), taskId: task.taskId, ...paper.session, allowEntry: '0', endAllowEntry: '0', status: '0', paperIds: [paper.paperId] });
    }
    sessionsByTask.set(task, sessions);
  }
  return sessions;
}

function minutes(value: unknown, message: string): string {
  const t = text(value);
  if (!/^\d+$/.test(t)) refuse(CONSOLE_CODES.invalid, `${message}（应为不小于 0 的整数分钟，收到 ${t}）`);
  return t;
}

function sessionFields(body: Record<string, unknown>): Omit<SessionRow, 'sessionId' | 'taskId' | 'paperIds'> {
  const batch = text(body.batch);
  if (batch === '') refuse(CONSOLE_CODES.invalid, '请输入批次');
  const startTime = text(body.startTime);
  const endTime = text(body.endTime);
  // Students' clients read these texts as local times: only the one form is stored.
  const form = /^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/;
  const start = form.test(startTime) ? parseTime(startTime) : undefined;
  const end = form.test(endTime) ? parseTime(endTime) : undefined;
  if (start === undefined) refuse(CONSOLE_CODES.invalid, '请选择开始时间');
  if (end === undefined) refuse(CONSOLE_CODES.invalid, '请选择结束时间');
  if (end <= start) refuse(CONSOLE_CODES.invalid, '考试结束时间必须晚于开始时间');
  const status = text(body.status);
  if (status !== '0' && status !== '1') refuse(CONSOLE_CODES.invalid, '请选择状态');
  return {
    batch,
    startTime,
    endTime,
    allowEntry: minutes(body.allowEntry, '请输入允许入场时间'),
    endAllowEntry: minutes(body.endAllowEntry, '请输入禁止入场时间'),
    allowSubmission: minutes(body.allowSubmission, '请输入允许交卷时间'),
    status,
  };
}

function outward({ paperIds: _papers, ...row }: SessionRow) {
  return row;
}

/** The papers given to a session carry it as their session. */
function givePapers(catalogue: Catalogue, session: SessionRow): void {
  for (const paperId of session.paperIds) {
    const paper: Paper | undefined = catalogue.paper(paperId);
    if (paper) paper.session = { batch: session.batch, startTime: session.startTime, endTime: session.endTime, allowSubmission: session.allowSubmission };
  }
}

function idList(value: unknown, name: string): string[] {
  if (!Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${name} 必须是列表`);
  return value.map((v) => String(v));
}

export function sessionRoutes(state: ServerState): Route[] {
  const { catalogue } = state;
  const base = `${API_PREFIX}/exam/session`;
  const findSession = (tenantId: number, sessionId: string): { task: Task; list: SessionRow[]; index: number } => {
    for (const task of catalogue.tasks.filter((t) => t.tenantId === tenantId)) {
      const list = taskSessions(catalogue, task);
      const index = list.findIndex((s) => s.sessionId === sessionId);
      if (index >= 0) return { task, list, index };
    }
    refuse(CONSOLE_CODES.notFound, `考场设置不存在（编号 ${sessionId}）`);
  };
  return [
    {
      method: 'GET',
      path: `${base}/list`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        const task = schoolTask(catalogue, tenant.id, ctx.query('taskId') ?? '');
        const status = ctx.query('status') ?? '';
        return ok(taskSessions(catalogue, task).filter((s) => status === '' || s.status === status).map(outward));
      },
    },
    {
      method: 'POST',
      path: base,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.create);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        taskSessions(catalogue, task).push({ sessionId: String(++lastSessionId), taskId: task.taskId, ...sessionFields(body), paperIds: [] });
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: base,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const { list, index } = findSession(tenant.id, text(body.sessionId));
        const session = list[index]!;
        Object.assign(session, sessionFields(body));
        givePapers(catalogue, session);
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: `${base}/updateSessionStatus`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const { list, index } = findSession(tenant.id, text(body.sessionId));
        const status = text(body.status);
        if (status !== '0' && status !== '1') refuse(CONSOLE_CODES.invalid, `启用状态无效：${status}`);
        list[index]!.status = status;
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${base}/set`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const paperIds = idList(body.selectedIds, 'selectedIds');
        if (paperIds.length === 0) refuse(CONSOLE_CODES.invalid, '请至少选择一个试卷');
        const sessions = idList(body.rows, 'rows').map((id) => findSession(tenant.id, id));
        for (const { task, list, index } of sessions) {
          const unknown = paperIds.find((id) => !task.paperIds.includes(id));
          if (unknown !== undefined) refuse(CONSOLE_CODES.invalid, `试卷 ${unknown} 不属于任务 ${task.taskId}`);
          list[index]!.paperIds = [...paperIds];
          givePapers(catalogue, list[index]!);
        }
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: new RegExp(`^${base}/([^/]+)$`),
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.delete);
        const { list, index } = findSession(tenant.id, decodeURIComponent(ctx.params[0]!));
        const [gone] = list.splice(index, 1);
        for (const paperId of gone!.paperIds) {
          const paper = catalogue.paper(paperId);
          if (paper?.session?.batch === gone!.batch) delete paper.session;
        }
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/exam/paper/getPaperByTaskIdByType`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        const chosen = new Set(idList(body.rows ?? [], 'rows'));
        const given = taskSessions(catalogue, task)
          .filter((s) => chosen.has(s.sessionId))
          .flatMap((s) => s.paperIds);
        return ok({ paperId: [...task.paperIds], selectedIds: [...new Set(given)] });
      },
    },
  ];
}

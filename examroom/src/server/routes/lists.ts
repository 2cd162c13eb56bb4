import type { Route } from '../../http/types.js';
import type { Paper, Student } from '../../data/types.js';
import { paperBundle } from '../bundles.js';
import { ok, refuse } from '../envelope.js';
import { API_PREFIX, requireText, signedIn, type ServerState } from '../state.js';
import { fromConsoleAccount } from '../../console/examAdmin/access.js';
import { teacherPaperDetail } from '../../console/examAdmin/papers.js';
import { isEnabled, sitsTask } from '../../console/examAdmin/tasks.js';
import { teacherTaskPage } from '../../console/examAdmin/taskRoutes.js';
import { lastScore } from './exam.js';

function page<T>(rows: T[], pageNo: number, pageSize: number): { list: T[]; total: number } {
  // The client asks for page 0 as well as page 1 when it means the first page.
  const first = (Math.max(1, pageNo || 1) - 1) * pageSize;
  return { list: pageSize > 0 ? rows.slice(first, first + pageSize) : rows, total: rows.length };
}

export function listRoutes(state: ServerState): Route[] {
  const { catalogue } = state;
  const paperOf = (paperId: string, student: Student): Paper => {
    const paper = catalogue.paper(paperId);
    if (!paper) refuse(404, `试卷不存在：${paperId}`);
    const task = catalogue.task(paper.taskId);
    if (!task || task.tenantId !== student.tenantId) refuse(403, `无权访问试卷：${paperId}`);
    return paper;
  };
  const taskOf = (taskId: string, student: Student) => {
    const task = catalogue.task(taskId);
    if (!task || task.tenantId !== student.tenantId || !isEnabled(task) || !sitsTask(task, student.id)) refuse(404, `任务不存在：${taskId}`);
    return task;
  };
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/task/stulist`,
      handler: async (ctx) => {
        // Teachers read the same tasks through the console's list, with its filters.
        if (fromConsoleAccount(state, ctx)) return ok(teacherTaskPage(state, ctx));
        const { student } = signedIn(state, ctx);
        const taskType = Number(requireText(ctx.query('taskType'), 'taskType'));
        const tasks = catalogue.tasks.filter((t) => t.tenantId === student.tenantId && t.taskType === taskType && isEnabled(t) && sitsTask(t, student.id));
        const rows = await Promise.all(
          tasks.map(async (t) => {
            const finished = state.attempts.all().filter((a) => a.studentId === student.id && a.taskId === t.taskId && a.status === 'finished');
            const latest = state.attempts.latestOfTask(student.id, t.taskId);
            const status = latest?.status === 'running' ? '1' : latest?.status === 'finished' ? '2' : '0';
            return {
              taskId: t.taskId,
              taskName: t.taskName,
              taskSpecialty: t.taskSpecialty,
              count: finished.length,
              score: finished.length > 0 ? await lastScore(state, finished[finished.length - 1]!) : '',
              status,
              isOne: t.paperIds.length > 1 ? '0' : '1',
            };
          }),
        );
        return ok(page(rows, Number(ctx.query('pageNo') ?? 1), Number(ctx.query('pageSize') ?? 10)));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/paper/stulist`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const task = taskOf(requireText(ctx.query('taskId'), 'taskId'), student);
        const rows = catalogue.papersOf(task.taskId).map((p) => ({ paperId: p.paperId, taskId: p.taskId, num: p.num }));
        return ok(page(rows, Number(ctx.query('pageNo') ?? 1), Number(ctx.query('pageSize') ?? 10)));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/qu/getPaper`,
      handler: (ctx) => {
        // Teachers read a paper's questions in the task wizard's paper view.
        if (fromConsoleAccount(state, ctx)) return ok(teacherPaperDetail(state, ctx));
        const { student } = signedIn(state, ctx);
        const paper = paperOf(requireText(ctx.query('paperId'), 'paperId'), student);
        return ok(paperBundle(catalogue, paper, student, state.baseUrl()));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/task/getPaperBytaskId`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const task = taskOf(requireText(ctx.query('taskId'), 'taskId'), student);
        const papers = catalogue.papersOf(task.taskId);
        if (papers.length !== 1) refuse(400, `任务 ${task.taskId} 有 ${papers.length} 份试卷，请先选择试卷`);
        return ok(paperBundle(catalogue, papers[0]!, student, state.baseUrl()));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/paper/stuInfoPaper`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const task = taskOf(requireText(ctx.query('taskid'), 'taskid'), student);
        const papers = catalogue.papersOf(task.taskId);
        if (papers.length === 0) refuse(404, `任务 ${task.taskId} 没有试卷`);
        const paper = papers[Math.floor(Math.random() * papers.length)]!;
        return ok(paperBundle(catalogue, paper, student, state.baseUrl()));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/white/getAppWhiteList`,
      handler: (ctx) => {
        signedIn(state, ctx);
        return ok(catalogue.whitelist);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/user/getSpecialtListByUser`,
      handler: (ctx) => {
        signedIn(state, ctx);
        return ok(catalogue.specialties);
      },
    },
    ...wrongBookRoutes(state),
  ];
}

function wrongBookRoutes(state: ServerState): Route[] {
  const { catalogue } = state;
  const absolute = (record: Record<string, unknown>) => {
    const out: Record<string, unknown> = { ...record };
    for (const key of ['answer', 'imageUrl', 'videoUrl']) {
      const value = out[key];
      if (typeof value === 'string' && value.startsWith('/materials/')) out[key] = `${state.baseUrl()}${value}`;
    }
    return out;
  };
  const own = (ctx: Parameters<Route['handler']>[0]) => {
    const { student } = signedIn(state, ctx);
    return { student, records: catalogue.wrongQuestions.filter((q) => q.userId === student.id) };
  };
  return [
    {
      method: 'GET',
      path: new RegExp(`^${API_PREFIX}/exam/error_question/list/([^/]+)$`),
      handler: (ctx) => {
        const { student, records } = own(ctx);
        if (ctx.params[0] !== String(student.id)) refuse(403, '只能查看自己的错题');
        return ok(records.map(absolute));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/error_question/get`,
      handler: (ctx) => {
        const record = own(ctx).records.find((q) => String(q.id) === ctx.query('id'));
        if (!record) refuse(404, `错题不存在：${ctx.query('id') ?? ''}`);
        return ok(absolute(record));
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}/exam/error_question/delete`,
      handler: (ctx) => {
        const record = own(ctx).records.find((q) => String(q.id) === ctx.query('id'));
        if (!record) refuse(404, `错题不存在：${ctx.query('id') ?? ''}`);
        catalogue.wrongQuestions.splice(catalogue.wrongQuestions.indexOf(record), 1);
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}/exam/error_question/batch-delete`,
      handler: (ctx) => {
        const { records } = own(ctx);
        const ids = ctx.json<{ ids?: unknown }>().ids;
        if (!Array.isArray(ids)) refuse(400, 'ids 必须是列表');
        const wanted = new Set(ids.map(String));
        for (const record of records.filter((q) => wanted.has(String(q.id)))) {
          catalogue.wrongQuestions.splice(catalogue.wrongQuestions.indexOf(record), 1);
        }
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/exam/error_question/feedback`,
      handler: (ctx) => {
        own(ctx);
        const body = ctx.json<Record<string, unknown>>();
        if (body === null || typeof body !== 'object') refuse(400, '反馈内容不能为空');
        return ok(true);
      },
    },
  ];
}

import type { Catalogue } from '../../data/catalogue.js';
import type { Paper, Task } from '../../data/types.js';
import type { RequestContext, Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { questionOut } from '../../server/bundles.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { jsonObject, pageOf, teacher, TASK_RIGHTS, text } from './access.js';
import { composedPaper } from './composePaper.js';
import { taskParam } from './params.js';
import { taskSchemes } from './schemes.js';
import { nextPaperId, schoolTask } from './tasks.js';

/**
 * The papers of a task as the teacher manages them: generated papers, their draw mode (`rollUp`
 * "0" 固定, "1" AB卷, "2" 随机, "3" 自选, `isAb` "0"/"1"), their status and times used.
 */

interface PaperAdmin {
  rollUp: string;
  isAb: string;
  status: '0' | '1';
  counts: number;
}

const adminOf = new WeakMap<Paper, PaperAdmin>();
const MAX_GENERATED = 50;

function admin(paper: Paper): PaperAdmin {
  let found = adminOf.get(paper);
  if (!found) {
    found = { rollUp: '', isAb: '', status: '0', counts: 0 };
    adminOf.set(paper, found);
  }
  return found;
}

function row(paper: Paper) {
  return { paperId: paper.paperId, taskId: paper.taskId, ...admin(paper) };
}

function taskPaper(catalogue: Catalogue, task: Task, paperId: string): Paper {
  const paper = task.paperIds.includes(paperId) ? catalogue.paper(paperId) : undefined;
  if (!paper) refuse(CONSOLE_CODES.notFound, `试卷不存在（编号 ${paperId}）`);
  return paper;
}

/** A new paper of the task, laid out like its first paper (same sections, questions and parameters). */
function generatedPaper(catalogue: Catalogue, task: Task, model: Paper): Paper {
  const paper: Paper = structuredClone(model);
  paper.paperId = nextPaperId(catalogue);
  paper.taskId = task.taskId;
  paper.num = task.paperIds.length + 1;
  return paper;
}

export function paperRoutes(state: ServerState): Route[] {
  const { catalogue } = state;
  const base = `${API_PREFIX}/exam/paper`;
  const findPaper = (tenantId: number, paperId: string): { task: Task; paper: Paper } => {
    const task = catalogue.tasks.find((t) => t.tenantId === tenantId && t.paperIds.includes(paperId));
    if (!task) refuse(CONSOLE_CODES.notFound, `试卷不存在（编号 ${paperId}）`);
    return { task, paper: taskPaper(catalogue, task, paperId) };
  };
  return [
    {
      method: 'GET',
      path: `${base}/list`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        const task = schoolTask(catalogue, tenant.id, ctx.query('taskId') ?? '');
        const id = ctx.query('paperId') ?? '';
        const status = ctx.query('status') ?? '';
        const rows = catalogue
          .papersOf(task.taskId)
          .map(row)
          .filter((r) => r.paperId.includes(id) && (status === '' || r.status === status));
        return ok(pageOf(ctx, rows));
      },
    },
    {
      method: 'GET',
      path: `${base}/add`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.create);
        const task = schoolTask(catalogue, tenant.id, ctx.query('taskid') ?? '');
        const num = ctx.query('num') ?? '';
        if (!/^[1-9]\d*$/.test(num) || Number(num) > MAX_GENERATED) refuse(CONSOLE_CODES.invalid, `试卷数目应为 1 到 ${MAX_GENERATED} 的整数，收到 ${num}`);
        // A task with papers gets more laid out like its first; a new task's are composed from its schemes.
        const model = catalogue.papersOf(task.taskId)[0];
        const bank = state.console.mustTable('/exam/question').all();
        for (let i = 0; i < Number(num); i++) {
          const paper = model
            ? generatedPaper(catalogue, task, model)
            : composedPaper(task, nextPaperId(catalogue), task.paperIds.length + 1, taskSchemes(catalogue, task), bank, taskParam(catalogue, task));
          catalogue.papers.push(paper);
          task.paperIds.push(paper.paperId);
        }
        return ok(`成功生成 ${num} 份试卷`);
      },
    },
    {
      method: 'GET',
      path: `${base}/getPaperByTaskId`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        return ok([...schoolTask(catalogue, tenant.id, ctx.query('taskId') ?? '').paperIds]);
      },
    },
    {
      method: 'POST',
      path: `${base}/update`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        const rollUp = text(body.rollUp);
        if (!['0', '1', '2', '3'].includes(rollUp)) refuse(CONSOLE_CODES.invalid, '请选择抽卷方式');
        const paperId = text(body.paperId);
        // 随机 and 自选 concern the whole task; 固定 and AB卷 name their paper.
        const papers = paperId === '' ? catalogue.papersOf(task.taskId) : [taskPaper(catalogue, task, paperId)];
        if (paperId === '' && (rollUp === '0' || rollUp === '1')) refuse(CONSOLE_CODES.invalid, '请选择试卷');
        for (const paper of papers) Object.assign(admin(paper), { rollUp, isAb: text(body.isAb) });
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: `${base}/updatePaperStatus`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const { paper } = findPaper(tenant.id, text(body.paperId));
        const status = text(body.status);
        if (status !== '0' && status !== '1') refuse(CONSOLE_CODES.invalid, `启用状态无效：${status}`);
        admin(paper).status = status;
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: new RegExp(`^${base}/([^/]+)$`),
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.delete);
        const { task, paper } = findPaper(tenant.id, decodeURIComponent(ctx.params[0]!));
        task.paperIds.splice(task.paperIds.indexOf(paper.paperId), 1);
        if (!catalogue.tasks.some((t) => t.paperIds.includes(paper.paperId))) catalogue.papers.splice(catalogue.papers.indexOf(paper), 1);
        return ok(true);
      },
    },
  ];
}

/** A paper's questions and sections as the teacher's paper view reads them. */
export function teacherPaperDetail(state: ServerState, ctx: RequestContext): Record<string, unknown> {
  const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
  const paperId = ctx.query('paperId') ?? '';
  const task = state.catalogue.tasks.find((t) => t.tenantId === tenant.id && t.paperIds.includes(paperId));
  if (!task) refuse(CONSOLE_CODES.notFound, `试卷不存在（编号 ${paperId}）`);
  const paper = taskPaper(state.catalogue, task, paperId);
  return {
    examQuestionList: paper.questions.map((q) => questionOut(q, state.baseUrl())),
    educationPaperSchemeList: paper.schemes,
  };
}

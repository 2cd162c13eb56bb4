import type { Catalogue } from '../../data/catalogue.js';
import type { Task } from '../../data/types.js';
import type { Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { jsonObject, teacher, TASK_RIGHTS, text } from './access.js';
import { schoolTask } from './tasks.js';

/**
 * The paper schemes of a task: how many questions of a type, from which points, at which
 * difficulty, each worth how much. A task's schemes start as the sections of its first paper.
 */

export interface TeacherScheme {
  schemeId: string;
  taskId: string;
  taskSpecialty: string;
  spName: string;
  /** "0" 简单, "1" 一般, "2" 困难, "3" 全部. */
  quLevel: string;
  keywords: string;
  pointNames: string;
  quNumbers: string;
  quScores: string;
  subtotalScore: string;
}

const LEVELS = ['0', '1', '2', '3'];
const schemesByTask = new WeakMap<Task, TeacherScheme[]>();
let lastSchemeId = 5000;

/** The task's schemes (made from its first paper's sections the first time they are asked for). */
export function taskSchemes(catalogue: Catalogue, task: Task): TeacherScheme[] {
  let schemes = schemesByTask.get(task);
  if (!schemes) {
    schemes = (catalogue.papersOf(task.taskId)[0]?.schemes ?? []).map((row) => ({
      schemeId: row.schemeId,
      taskId: task.taskId,
      taskSpecialty: task.taskSpecialty,
      spName: row.spName,
      quLevel: '3',
      keywords: '',
      pointNames: '',
      quNumbers: String(row.quNumbers),
      quScores: String(row.quScores),
      subtotalScore: String(row.subtotalScore),
    }));
    schemesByTask.set(task, schemes);
  }
  return schemes;
}

function positive(value: unknown, name: string, message: string): number {
  const number = Number(text(value));
  if (text(value) === '' || !Number.isFinite(number) || number <= 0) refuse(CONSOLE_CODES.invalid, `${message}（${name} 收到 ${text(value)}）`);
  return number;
}

function schemeFields(task: Task, body: Record<string, unknown>): Omit<TeacherScheme, 'schemeId'> {
  const spName = text(body.spName);
  if (spName === '') refuse(CONSOLE_CODES.invalid, '请选择题型');
  const quLevel = text(body.quLevel);
  if (!LEVELS.includes(quLevel)) refuse(CONSOLE_CODES.invalid, '请选择难度');
  const pointNames = text(body.pointNames);
  if (pointNames === '') refuse(CONSOLE_CODES.invalid, '请选择知识点');
  const quNumbers = positive(body.quNumbers, 'quNumbers', '请输入试题数量');
  if (!Number.isInteger(quNumbers)) refuse(CONSOLE_CODES.invalid, `试题数量应为整数，收到 ${quNumbers}`);
  const quScores = positive(body.quScores, 'quScores', '请输入每题分数');
  return {
    taskId: task.taskId,
    taskSpecialty: task.taskSpecialty,
    spName,
    quLevel,
    keywords: text(body.keywords),
    pointNames,
    quNumbers: String(quNumbers),
    quScores: String(quScores),
    // The server counts the subtotal itself rather than trusting the one sent.
    subtotalScore: String(quNumbers * quScores),
  };
}

export function schemeRoutes(state: ServerState): Route[] {
  const { catalogue } = state;
  const base = `${API_PREFIX}/exam/scheme`;
  const findScheme = (tenantId: number, schemeId: string): { list: TeacherScheme[]; index: number } => {
    for (const task of catalogue.tasks.filter((t) => t.tenantId === tenantId)) {
      const list = taskSchemes(catalogue, task);
      const index = list.findIndex((s) => s.schemeId === schemeId);
      if (index >= 0) return { list, index };
    }
    refuse(CONSOLE_CODES.notFound, `试卷方案不存在（编号 ${schemeId}）`);
  };
  return [
    {
      method: 'GET',
      path: `${base}/list`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        const task = schoolTask(catalogue, tenant.id, ctx.query('taskId') ?? '');
        const spName = ctx.query('spName') ?? '';
        return ok(taskSchemes(catalogue, task).filter((s) => spName === '' || s.spName === spName));
      },
    },
    {
      method: 'POST',
      path: base,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.create);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        taskSchemes(catalogue, task).push({ schemeId: String(++lastSchemeId), ...schemeFields(task, body) });
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: base,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const { list, index } = findScheme(tenant.id, text(body.schemeId));
        const task = schoolTask(catalogue, tenant.id, list[index]!.taskId);
        list[index] = { schemeId: list[index]!.schemeId, ...schemeFields(task, body) };
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: new RegExp(`^${base}/([^/]+)$`),
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.delete);
        const { list, index } = findScheme(tenant.id, decodeURIComponent(ctx.params[0]!));
        list.splice(index, 1);
        return ok(true);
      },
    },
  ];
}

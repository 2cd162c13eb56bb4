import type { Task } from '../../data/types.js';
import type { RequestContext, Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { parseTime } from '../times.js';
import { jsonObject, pageOf, teacher, TASK_RIGHTS, text } from './access.js';
import { ANY_LEVEL, KNOWLEDGE_POINTS, QUESTION_TYPES } from './bank.js';
import { CONSOLE_TASK_TYPES, nextTaskId, removeTasks, schoolTask, taskFromTemplate, taskRow, TEMPLATE_PARTS, type TaskRow } from './tasks.js';

const YES_NO = ['0', '1'];

/** The console's task list: the school's tasks narrowed by the query, newest first. */
export function teacherTaskPage(state: ServerState, ctx: RequestContext): { list: TaskRow[]; total: number } {
  const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
  const name = ctx.query('taskName') ?? '';
  const equal: Array<[keyof TaskRow, string | undefined]> = [
    ['taskType', ctx.query('taskType')],
    ['status', ctx.query('status')],
    ['isTemplate', ctx.query('isTemplate')],
  ];
  const from = ctx.query('createTime[0]') || undefined;
  const to = ctx.query('createTime[1]') || undefined;
  const start = from === undefined ? -Infinity : parseTime(from);
  const end = to === undefined ? Infinity : parseTime(to);
  if (start === undefined || end === undefined) refuse(CONSOLE_CODES.invalid, `创建时间的时间范围无效：${from ?? ''} ~ ${to ?? ''}`);
  const rows = state.catalogue.tasks
    .filter((t) => t.tenantId === tenant.id)
    .map(taskRow)
    .filter((r) => r.taskName.includes(name))
    .filter((r) => equal.every(([field, wanted]) => wanted === undefined || wanted === '' || r[field] === wanted))
    .filter((r) => r.createTime >= start && r.createTime <= end)
    .sort((a, b) => b.createTime - a.createTime || b.taskId.localeCompare(a.taskId));
  return pageOf(ctx, rows);
}

/** The task fields a create or update sends, checked. */
function taskFields(body: Record<string, unknown>): Pick<Task, 'taskName' | 'taskSpecialty'> & { taskType: number; isTemplate: '0' | '1'; status: '0' | '1' } {
  const taskName = text(body.taskName);
  if (taskName === '') refuse(CONSOLE_CODES.invalid, '任务名称不能为空');
  const taskType = text(body.taskType);
  if (!(CONSOLE_TASK_TYPES as readonly string[]).includes(taskType)) refuse(CONSOLE_CODES.invalid, `试卷任务模式无效：${taskType}`);
  const isTemplate = text(body.isTemplate);
  if (!YES_NO.includes(isTemplate)) refuse(CONSOLE_CODES.invalid, '请选择是否为模板');
  const status = text(body.status);
  if (!YES_NO.includes(status)) refuse(CONSOLE_CODES.invalid, '请选择是否启用');
  return { taskName, taskSpecialty: text(body.taskSpecialty), taskType: Number(taskType), isTemplate: isTemplate as '0' | '1', status: status as '0' | '1' };
}

function idList(raw: string): string[] {
  const ids = decodeURIComponent(raw).split(',').map((s) => s.trim()).filter((s) => s !== '');
  if (ids.length === 0) refuse(CONSOLE_CODES.invalid, '请选择要删除的试卷任务');
  return ids;
}

function stringList(value: unknown, name: string): string[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${name} 必须是列表`);
  return value.map((v) => String(v));
}

/** Task endpoints of the exam administration pages (the list itself is GET /exam/task/stulist). */
export function taskRoutes(state: ServerState): Route[] {
  const { catalogue } = state;
  const base = `${API_PREFIX}/exam/task`;
  return [
    {
      method: 'POST',
      path: base,
      handler: (ctx) => {
        const { tenant, account } = teacher(state, ctx, TASK_RIGHTS.create);
        const fields = taskFields(jsonObject(ctx));
        catalogue.tasks.push({ ...fields, taskId: nextTaskId(catalogue), tenantId: tenant.id, paperIds: [], createTime: Date.now(), creatorId: account.id });
        return ok('新增成功');
      },
    },
    {
      method: 'PUT',
      path: base,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        Object.assign(task, taskFields(body));
        return ok('修改成功');
      },
    },
    {
      method: 'PUT',
      path: `${base}/updateTaskStatus`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        const status = text(body.status);
        if (!YES_NO.includes(status)) refuse(CONSOLE_CODES.invalid, `启用状态无效：${status}`);
        task.status = status as '0' | '1';
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: new RegExp(`^${API_PREFIX}/exam/del/task/([^/]+)$`),
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.delete);
        removeTasks(catalogue, [schoolTask(catalogue, tenant.id, decodeURIComponent(ctx.params[0]!))]);
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: new RegExp(`^${base}/([^/]+)$`),
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.delete);
        // Every id is checked before anything goes: one unknown id deletes nothing.
        const tasks = idList(ctx.params[0]!).map((id) => schoolTask(catalogue, tenant.id, id));
        removeTasks(catalogue, [...new Set(tasks)]);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${base}/getSpeciality`,
      handler: (ctx) => {
        teacher(state, ctx, TASK_RIGHTS.query);
        const names = [...catalogue.specialties.map((s) => s.name), ...catalogue.tasks.map((t) => t.taskSpecialty)];
        return ok([...new Set(names.filter((n) => n !== ''))]);
      },
    },
    {
      method: 'GET',
      path: `${base}/getCourse`,
      handler: (ctx) => {
        teacher(state, ctx, TASK_RIGHTS.query);
        return ok(QUESTION_TYPES);
      },
    },
    {
      method: 'GET',
      path: `${base}/getKeywords`,
      handler: (ctx) => {
        teacher(state, ctx, TASK_RIGHTS.query);
        const words = state.console.mustTable('/exam/question').all().flatMap((q) => text(q.keywords).split(','));
        return ok([...new Set(words.filter((w) => w !== ''))]);
      },
    },
    {
      method: 'GET',
      path: `${base}/getPoints`,
      handler: (ctx) => {
        teacher(state, ctx, TASK_RIGHTS.query);
        const name = ctx.query('name') ?? '';
        return ok(KNOWLEDGE_POINTS.filter((p) => p.specialty === name).map(({ spId, spName, parentId, orderNum }) => ({ spId, spName, parentId, orderNum })));
      },
    },
    {
      method: 'POST',
      path: `${base}/getQuestionCount`,
      handler: (ctx) => {
        teacher(state, ctx, TASK_RIGHTS.query);
        const body = jsonObject(ctx);
        const specialty = text(body.taskSpecialty);
        const spName = text(body.spName);
        const level = body.quLevel === undefined || body.quLevel === null || body.quLevel === '' ? ANY_LEVEL : Number(body.quLevel);
        const points = new Set(stringList(body.pointIds, 'pointIds'));
        const keywords = new Set(stringList(body.keyword, 'keyword'));
        const overlaps = (csv: unknown, wanted: Set<string>) => wanted.size === 0 || text(csv).split(',').some((v) => wanted.has(v));
        const count = state.console
          .mustTable('/exam/question')
          .all()
          .filter((q) => Number(q.status) === 0 && q.specialtyName === specialty)
          .filter((q) => spName === '' || q.spName === spName)
          .filter((q) => level === ANY_LEVEL || Number(q.quLevel) === level)
          .filter((q) => overlaps(q.pointIds, points) && overlaps(q.keywords, keywords)).length;
        return ok(count);
      },
    },
    {
      method: 'POST',
      path: `${base}/submitSelection`,
      handler: (ctx) => {
        const { tenant, account } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const template = schoolTask(catalogue, tenant.id, text(body.taskId));
        if (template.isTemplate !== '0') refuse(CONSOLE_CODES.invalid, `试卷任务「${template.taskName}」不是模板`);
        const parts = stringList(body.options, 'options');
        if (parts.length === 0) refuse(CONSOLE_CODES.invalid, '请选择所需参数');
        const unknown = parts.filter((p) => !(TEMPLATE_PARTS as readonly string[]).includes(p));
        if (unknown.length > 0) refuse(CONSOLE_CODES.invalid, `未知的模板参数：${unknown.join(',')}`);
        const task = taskFromTemplate(catalogue, template, parts, account.id);
        return ok(`已从模板创建试卷任务「${task.taskName}」`);
      },
    },
  ];
}

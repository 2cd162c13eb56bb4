import type { Catalogue } from '../../data/catalogue.js';
import type { PaperParam, Task } from '../../data/types.js';
import type { Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { jsonObject, teacher, TASK_RIGHTS, text } from './access.js';
import { schoolTask } from './tasks.js';

/**
 * A task's paper parameters as the teacher edits them. They are the `educationPaperParam` of every
 * paper of the task: what a teacher saves here is what the students' papers carry. Fields the form
 * has no control for (`isFile`, `isNet`, `warn`, …) keep their values.
 */

/** Reply of the step checks when the session steps may be used. */
export const STEP_ALLOWED = '200';

type Check = (value: string, name: string) => void;

const SWITCH: Check = (value, name) => {
  if (!['', '0', '1'].includes(value)) refuse(CONSOLE_CODES.invalid, `${name} 只能是 0 或 1，收到 ${value}`);
};
const DRIVE: Check = (value) => {
  if (!['', 'C', 'D', 'E', 'F'].includes(value)) refuse(CONSOLE_CODES.invalid, `驱动器只能是 C、D、E 或 F，收到 ${value}`);
};
const minutesFrom = (least: number): Check => (value, name) => {
  if (value !== '' && (!/^\d+$/.test(value) || Number(value) < least)) refuse(CONSOLE_CODES.invalid, `${name} 应为不小于 ${least} 的整数分钟，收到 ${value}`);
};
// Students' answer files go to <drive>:\<directory>\…: one plain folder name, never a path.
const FOLDER: Check = (value) => {
  if (/[\\/:*?"<>|]/.test(value) || value === '.' || value === '..' || value.length > 64) {
    refuse(CONSOLE_CODES.invalid, '考试目录名称只能是一个文件夹名（不含 \\ / : * ? " < > |）');
  }
};
const ANY: Check = () => undefined;

/** The form's fields with their checks; `isDel` is also stored as the students' `isDelete`. */
const FIELDS: Record<string, Check> = {
  isExamPassword: SWITCH,
  isSession: SWITCH,
  examPassword: ANY,
  usb: SWITCH,
  saveGrades: SWITCH,
  isRepeat: SWITCH,
  isAnswer: SWITCH,
  isLook: SWITCH,
  isConnect: minutesFrom(0),
  driver: DRIVE,
  directory: FOLDER,
  uploadTime: minutesFrom(1),
  isDel: SWITCH,
};

// Parameters of tasks that have no paper yet: the papers generated later start from them.
const paperless = new WeakMap<Task, PaperParam>();

/**
 * What a new task starts with ("0" means yes): no monitoring, password or sessions, the answer files
 * in D:\KSWJ uploaded every 5 minutes. A paper without a drive and folder cannot be handed in.
 */
export const NEW_TASK_PARAM: Readonly<PaperParam> = Object.freeze({
  usb: '1', isFile: '1', isNet: '1', isScreen: '1',
  isExamPassword: '1', examPassword: '',
  isSession: '1', isScore: '0', isScoreDetail: '0',
  isRepeat: '1', isAnswer: '1', isContent: '1',
  isDelete: '1', isDel: '1', driver: 'D', directory: 'KSWJ', warn: '',
  uploadTime: '5', saveGrades: '0', isLook: '1', isConnect: '5',
});

/** The parameters of a task: those of its papers (they are kept alike), else what was saved, else a new task's. */
export function taskParam(catalogue: Catalogue, task: Task): PaperParam {
  return catalogue.papersOf(task.taskId)[0]?.param ?? paperless.get(task) ?? { ...NEW_TASK_PARAM };
}

function storeParam(catalogue: Catalogue, task: Task, param: PaperParam): void {
  const papers = catalogue.papersOf(task.taskId);
  if (papers.length === 0) paperless.set(task, { ...taskParam(catalogue, task), ...param });
  for (const paper of papers) paper.param = { ...paper.param, ...param };
}

/** The form as the teacher sees it: `isDel` answered from `isDelete` when only that is stored. */
function formOf(task: Task, param: PaperParam): Record<string, string> {
  const form: Record<string, string> = { ...param, taskId: task.taskId };
  form.isDel = param.isDel ?? param.isDelete ?? '';
  return form;
}

function checkedParam(body: Record<string, unknown>): PaperParam {
  const param: PaperParam = {};
  for (const [field, check] of Object.entries(FIELDS)) {
    if (!(field in body)) continue;
    const value = field === 'examPassword' ? String(body[field] ?? '') : text(body[field]);
    check(value, field);
    param[field] = value;
  }
  if (param.isExamPassword === '1') param.examPassword = '';
  if ('isDel' in param) param.isDelete = param.isDel!;
  return param;
}

/** Whether the session steps may be used for the task, and why not. */
function sessionStepRefusal(catalogue: Catalogue, task: Task): string | undefined {
  if (catalogue.papersOf(task.taskId).length === 0) return '请先在试卷管理中生成试卷';
  if (taskParam(catalogue, task).isSession !== '0') return '请先在参数设置中启用考场设置';
  return undefined;
}

export function paramRoutes(state: ServerState): Route[] {
  const { catalogue } = state;
  const base = `${API_PREFIX}/exam/param`;
  const check = (noMessage: boolean): Route => ({
    method: 'GET',
    path: new RegExp(`^${base}/check-can-enter-step4${noMessage ? 'NoMsg' : ''}/([^/]+)$`),
    handler: (ctx) => {
      const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
      const task = schoolTask(catalogue, tenant.id, decodeURIComponent(ctx.params[0]!));
      const refusal = sessionStepRefusal(catalogue, task);
      return ok(refusal === undefined ? STEP_ALLOWED : noMessage ? '' : refusal);
    },
  });
  return [
    {
      method: 'GET',
      path: `${base}/getInfo`,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.query);
        const task = schoolTask(catalogue, tenant.id, ctx.query('taskId') ?? '');
        return ok(formOf(task, taskParam(catalogue, task)));
      },
    },
    {
      method: 'PUT',
      path: base,
      handler: (ctx) => {
        const { tenant } = teacher(state, ctx, TASK_RIGHTS.update);
        const body = jsonObject(ctx);
        const task = schoolTask(catalogue, tenant.id, text(body.taskId));
        storeParam(catalogue, task, checkedParam(body));
        return ok(true);
      },
    },
    check(false),
    check(true),
  ];
}

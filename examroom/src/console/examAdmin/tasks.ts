import type { Catalogue } from '../../data/catalogue.js';
import type { Paper, Task } from '../../data/types.js';
import { refuse } from '../../server/envelope.js';
import { CONSOLE_CODES } from '../codes.js';

/**
 * The exam tasks of the catalogue as the console sees them. The student endpoints read the same
 * `catalogue.tasks`, so whatever a teacher saves here is what students are offered.
 */

/** Console task types and the exam mode students see them under (same number). */
export const CONSOLE_TASK_TYPES = ['0', '1', '2'] as const;

/** Part numbers a template offers: schemes, papers, parameters, sessions, candidates. */
export const TEMPLATE_PARTS = ['1', '2', '3', '4', '5'] as const;

export interface TaskRow {
  taskId: string;
  taskName: string;
  taskSpecialty: string;
  taskType: string;
  isTemplate: '0' | '1';
  status: '0' | '1';
  createTime: number;
  deptId: string;
  userId: string;
  updateBy: string;
  updateTime: string;
}

// Sample tasks carry no time of their own: they count as made when the room's data was written.
const SAMPLE_CREATE_TIME = Date.UTC(2025, 8, 1, 0, 30);

export function isEnabled(task: Task): boolean {
  return (task.status ?? '0') === '0';
}

/** Whether a student of the task's school sits it (candidates unset: every student). */
export function sitsTask(task: Task, studentId: number): boolean {
  return task.studentIds === undefined || task.studentIds.includes(studentId);
}

export function taskRow(task: Task): TaskRow {
  return {
    taskId: task.taskId,
    taskName: task.taskName,
    taskSpecialty: task.taskSpecialty,
    taskType: String(task.taskType),
    isTemplate: task.isTemplate ?? '1',
    status: task.status ?? '0',
    createTime: task.createTime ?? SAMPLE_CREATE_TIME,
    deptId: '',
    userId: task.creatorId === undefined ? '' : String(task.creatorId),
    updateBy: '',
    updateTime: '',
  };
}

/** The task of a school, or a 404 envelope. */
export function schoolTask(catalogue: Catalogue, tenantId: number, taskId: string): Task {
  const task = catalogue.tasks.find((t) => t.taskId === taskId && t.tenantId === tenantId);
  if (!task) refuse(CONSOLE_CODES.notFound, `试卷任务不存在（编号 ${taskId}）`);
  return task;
}

/** A new task id of the form T<number>, above every id the catalogue has. */
export function nextTaskId(catalogue: Catalogue): string {
  const numbers = catalogue.tasks.map((t) => Number(t.taskId.replace(/^T/, ''))).filter(Number.isFinite);
  return `T${Math.max(100, ...numbers) + 1}`;
}

/** A new paper id of the form P<number>, above every id the catalogue has. */
export function nextPaperId(catalogue: Catalogue): string {
  const numbers = catalogue.papers.map((p) => Number(p.paperId.replace(/^P/, ''))).filter(Number.isFinite);
  return `P${Math.max(200, ...numbers) + 1}`;
}

/** Removes tasks and the papers only they use. */
export function removeTasks(catalogue: Catalogue, tasks: Task[]): void {
  const gone = new Set(tasks);
  for (const task of tasks) catalogue.tasks.splice(catalogue.tasks.indexOf(task), 1);
  const stillUsed = new Set(catalogue.tasks.flatMap((t) => t.paperIds));
  const orphans = [...gone].flatMap((t) => t.paperIds).filter((id) => !stillUsed.has(id));
  for (const paperId of new Set(orphans)) {
    const index = catalogue.papers.findIndex((p) => p.paperId === paperId);
    if (index >= 0) catalogue.papers.splice(index, 1);
  }
}

/** A paper copied into another task, with the parts chosen from the template. */
function copiedPaper(source: Paper, taskId: string, paperId: string, parts: ReadonlySet<string>): Paper {
  const copy: Paper = structuredClone(source);
  copy.paperId = paperId;
  copy.taskId = taskId;
  if (!parts.has('1')) copy.schemes = [];
  if (!parts.has('3')) copy.param = {};
  if (!parts.has('4')) delete copy.session;
  return copy;
}

/**
 * A new task made from a template with the chosen parts: papers (2) carry the schemes (1),
 * parameters (3) and session (4) when those are chosen too; candidates (5) copy who sits it.
 */
export function taskFromTemplate(catalogue: Catalogue, template: Task, parts: readonly string[], creatorId: number, now = Date.now()): Task {
  const chosen = new Set(parts);
  const taskId = nextTaskId(catalogue);
  const task: Task = {
    taskId,
    taskName: `${template.taskName}（副本）`,
    taskSpecialty: template.taskSpecialty,
    taskType: template.taskType,
    tenantId: template.tenantId,
    paperIds: [],
    isTemplate: '1',
    status: '0',
    createTime: now,
    creatorId,
    ...(chosen.has('5') && template.studentIds ? { studentIds: [...template.studentIds] } : {}),
  };
  if (chosen.has('2')) {
    for (const source of catalogue.papersOf(template.taskId)) {
      const paper = copiedPaper(source, taskId, nextPaperId(catalogue), chosen);
      catalogue.papers.push(paper);
      task.paperIds.push(paper.paperId);
    }
  }
  catalogue.tasks.push(task);
  return task;
}

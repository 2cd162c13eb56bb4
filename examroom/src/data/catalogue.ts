import type { KeyedQuestion, PaperKeys } from '../shared/scoring.js';
import { CONSOLE_AREAS } from '../console/areas/index.js';
import { DICT_ROWS } from './dicts.js';
import { buildMaterials } from './materials.js';
import { STUDENT_MENUS, STUDENT_PERMISSIONS, STUDENT_ROLES } from './menus.js';
import { APP_WHITELIST, buildPapers, TASKS } from './papers.js';
import { ADMIN_PASSWORD, STUDENTS, TENANTS } from './people.js';
import type { DictRow, Material, MenuNode, Paper, Specialty, Student, Task, Tenant, WrongQuestion } from './types.js';
import { SPECIALTIES, WRONG_QUESTIONS } from './wrongBook.js';

/** All sample data of the exam room, with the look-ups the doubles need. */
export class Catalogue implements PaperKeys {
  // A copy per room: schools opened through the console stay in this room.
  readonly tenants: Tenant[] = TENANTS.map((t) => ({ ...t, websites: [...t.websites] }));
  // A copy per room: a password changed through the profile stays in this room.
  readonly students: Student[] = STUDENTS.map((s) => ({ ...s }));
  // A copy per room: tasks made or changed through the console stay in this room.
  readonly tasks: Task[] = TASKS.map((t) => ({ ...t, paperIds: [...t.paperIds], ...(t.studentIds ? { studentIds: [...t.studentIds] } : {}) }));
  readonly menus: MenuNode[] = STUDENT_MENUS;
  readonly permissions: string[] = STUDENT_PERMISSIONS;
  readonly roles: string[] = STUDENT_ROLES;
  readonly dicts: DictRow[] = [...DICT_ROWS, ...CONSOLE_AREAS.flatMap((area) => area.dicts ?? [])];
  readonly specialties: Specialty[] = SPECIALTIES;
  readonly wrongQuestions: WrongQuestion[] = WRONG_QUESTIONS.map((q) => ({ ...q }));
  readonly whitelist: string[] = [...APP_WHITELIST];
  readonly adminPassword = ADMIN_PASSWORD;

  private constructor(
    readonly papers: Paper[],
    readonly materials: Map<string, Material>,
  ) {}

  static async create(today = new Date()): Promise<Catalogue> {
    return new Catalogue(buildPapers(today), await buildMaterials());
  }

  tenantById(id: number): Tenant | undefined {
    return this.tenants.find((t) => t.id === id);
  }

  tenantByName(name: string): Tenant | undefined {
    return this.tenants.find((t) => t.name === name);
  }

  tenantByWebsite(website: string): Tenant | undefined {
    return this.tenants.find((t) => t.websites.includes(website));
  }

  studentById(id: number): Student | undefined {
    return this.students.find((s) => s.id === id);
  }

  studentsOf(tenantId: number): Student[] {
    return this.students.filter((s) => s.tenantId === tenantId);
  }

  task(taskId: string): Task | undefined {
    return this.tasks.find((t) => t.taskId === taskId);
  }

  paper(paperId: string): Paper | undefined {
    return this.papers.find((p) => p.paperId === paperId);
  }

  papersOf(taskId: string): Paper[] {
    return (this.task(taskId)?.paperIds ?? []).map((id) => this.paper(id)).filter((p): p is Paper => p !== undefined);
  }

  questionsOf(paperId: string): KeyedQuestion[] | undefined {
    const paper = this.paper(paperId);
    if (!paper) return undefined;
    return paper.questions.map((q) => {
      const scheme = paper.schemes.find((s) => s.schemeId === q.schemeId);
      const right = q.answerList.find((a) => a.isRight === '0');
      return {
        quId: q.quId,
        subjectName: q.subjectName,
        points: Number(scheme?.quScores ?? 0) || 0,
        ...(right ? { rightAnswerId: right.answerId } : {}),
        ...(q.dummyKey ? { dummyKey: q.dummyKey } : {}),
      };
    });
  }
}

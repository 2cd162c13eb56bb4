import { HttpError, type Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { ConsoleTable } from '../../table.js';
import { idOf } from '../../table.js';
import { allowed, bodyOf } from '../systemMessages/params.js';
import { replyHoldOf } from './replyHold.js';
import { COURSE_PREFIX, GRADE_PREFIX, STUDENT_PERMISSION, STUDENT_PREFIX } from './students.js';

const isBlank = (v: unknown) => v === undefined || v === null || String(v).trim() === '';

/** The courses and the class a student's form sends with it (normal and inner layouts). */
interface SubRecords {
  courses: Array<Record<string, unknown>>;
  grade: Record<string, unknown> | undefined;
}

/** Reads and checks the sub-records before anything is written, so a refused save changes nothing. */
function subRecordsOf(body: Record<string, unknown>): SubRecords {
  const rawCourses = body.demo03Courses ?? [];
  if (!Array.isArray(rawCourses)) refuse(CONSOLE_CODES.invalid, '学生课程应为列表');
  const courses = (rawCourses as unknown[]).map((course) => {
    if (course === null || typeof course !== 'object') refuse(CONSOLE_CODES.invalid, '学生课程应为 JSON 对象');
    const { name, score } = course as Record<string, unknown>;
    if (isBlank(name)) refuse(CONSOLE_CODES.invalid, '名字不能为空');
    if (isBlank(score)) refuse(CONSOLE_CODES.invalid, '分数不能为空');
    if (!Number.isFinite(Number(score))) refuse(CONSOLE_CODES.invalid, `分数必须是数字，收到 ${JSON.stringify(score)}`);
    return { name, score };
  });
  const rawGrade = body.demo03Grade as Record<string, unknown> | null | undefined;
  // An empty class means the student has none; a class with one field filled is incomplete.
  const grade = rawGrade && (!isBlank(rawGrade.name) || !isBlank(rawGrade.teacher)) ? { name: rawGrade.name, teacher: rawGrade.teacher } : undefined;
  if (grade && isBlank(grade.name)) refuse(CONSOLE_CODES.invalid, '名字不能为空');
  if (grade && isBlank(grade.teacher)) refuse(CONSOLE_CODES.invalid, '班主任不能为空');
  return { courses, grade };
}

/** The student's endpoints that touch courses and classes too, and the sub-table reads of the normal and inner layouts. */
export function infraDemoRoutes(state: ServerState): Route[] {
  const students = () => state.console.mustTable(STUDENT_PREFIX);
  const courses = () => state.console.mustTable(COURSE_PREFIX);
  const grades = () => state.console.mustTable(GRADE_PREFIX);
  const hold = replyHoldOf(state);
  const ofStudent = (table: ConsoleTable, studentId: number) => table.all().filter((row) => Number(row.studentId) === studentId);

  function writeSubRecords(studentId: number, subs: SubRecords): void {
    for (const row of ofStudent(courses(), studentId)) courses().delete(row.id);
    for (const course of subs.courses) courses().create({ ...course, studentId });
    for (const row of ofStudent(grades(), studentId)) grades().delete(row.id);
    if (subs.grade) grades().create({ ...subs.grade, studentId });
  }

  function existingStudent(value: unknown): number {
    if (isBlank(value)) refuse(CONSOLE_CODES.invalid, '学生编号不能为空');
    const id = idOf(value, 'studentId');
    students().get(id);
    return id;
  }

  const path = (prefix: string, action: string) => `${API_PREFIX}${prefix}/${action}`;
  return [
    {
      method: 'POST',
      path: path(STUDENT_PREFIX, 'create'),
      handler: (ctx) => {
        allowed(state, ctx, `${STUDENT_PERMISSION}:create`);
        const body = bodyOf(ctx);
        const subs = subRecordsOf(body);
        const id = students().create(body);
        writeSubRecords(id, subs);
        return ok(id);
      },
    },
    {
      method: 'PUT',
      path: path(STUDENT_PREFIX, 'update'),
      handler: (ctx) => {
        allowed(state, ctx, `${STUDENT_PERMISSION}:update`);
        const body = bodyOf(ctx);
        const subs = subRecordsOf(body);
        students().update(body);
        writeSubRecords(idOf(body.id, 'id'), subs);
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: path(STUDENT_PREFIX, 'delete'),
      handler: (ctx) => {
        allowed(state, ctx, `${STUDENT_PERMISSION}:delete`);
        const id = idOf(ctx.query('id'), 'id');
        students().delete(id);
        writeSubRecords(id, { courses: [], grade: undefined });
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: path(COURSE_PREFIX, 'list-by-student-id'),
      handler: async (ctx) => {
        allowed(state, ctx, `${STUDENT_PERMISSION}:query`);
        const studentId = idOf(ctx.query('studentId'), 'studentId');
        await hold.passage(studentId);
        return ok(ofStudent(courses(), studentId).sort((a, b) => a.id - b.id));
      },
    },
    {
      method: 'GET',
      path: path(GRADE_PREFIX, 'get-by-student-id'),
      handler: async (ctx) => {
        allowed(state, ctx, `${STUDENT_PERMISSION}:query`);
        const studentId = idOf(ctx.query('studentId'), 'studentId');
        await hold.passage(studentId);
        return ok(ofStudent(grades(), studentId)[0] ?? null);
      },
    },
    {
      method: 'POST',
      path: path(COURSE_PREFIX, 'create'),
      handler: (ctx) => {
        allowed(state, ctx, `${STUDENT_PERMISSION}:create`);
        const body = bodyOf(ctx);
        existingStudent(body.studentId);
        return ok(courses().create(body));
      },
    },
    {
      method: 'POST',
      path: path(GRADE_PREFIX, 'create'),
      handler: (ctx) => {
        allowed(state, ctx, `${STUDENT_PERMISSION}:create`);
        const body = bodyOf(ctx);
        const studentId = existingStudent(body.studentId);
        // A student belongs to one class: the normal and inner layouts read it by the student.
        if (ofStudent(grades(), studentId).length > 0) refuse(CONSOLE_CODES.duplicate, '该学生已有班级');
        return ok(grades().create(body));
      },
    },
  ];
}

/** Holding and releasing a student's sub-table replies (below "/__control/console/infra-demo"). */
export function infraDemoControlRoutes(state: ServerState): Route[] {
  const hold = replyHoldOf(state);
  const studentOf = (ctx: { json: <T>() => T }) => {
    const { studentId } = ctx.json<{ studentId?: unknown }>();
    if (typeof studentId !== 'number' || !Number.isInteger(studentId)) throw new HttpError(400, 'give {studentId}');
    return studentId;
  };
  return [
    {
      method: 'PUT',
      path: '/console/infra-demo/hold',
      handler: (ctx) => {
        hold.hold(studentOf(ctx));
        return { body: { waiting: hold.waiting() } };
      },
    },
    {
      method: 'PUT',
      path: '/console/infra-demo/release',
      handler: (ctx) => {
        hold.release(studentOf(ctx));
        return { body: { waiting: hold.waiting() } };
      },
    },
    { method: 'GET', path: '/console/infra-demo/hold', handler: () => ({ body: { waiting: hold.waiting() } }) },
  ];
}

import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';

/** One course authorisation of a school: a node of the specialty tree and the quantity granted. */
export interface CourseRow {
  id: number;
  tenantId: number;
  specialtyId: number | null;
  points: string | null;
}

const SEED: Array<Omit<CourseRow, 'id'>> = [
  { tenantId: 1, specialtyId: 11, points: '500' },
  { tenantId: 1, specialtyId: 12, points: '300' },
  { tenantId: 1, specialtyId: 21, points: '200' },
  { tenantId: 2, specialtyId: 111, points: '50' },
  { tenantId: 3, specialtyId: 1, points: '800' },
  { tenantId: 4, specialtyId: 2, points: '120' },
];

const isEmpty = (v: unknown) => v === undefined || v === null || v === '';

/** The course authorisations of every school; a save replaces a school's rows as a whole. */
export class CourseBook {
  private rows: CourseRow[] = SEED.map((row, index) => ({ ...row, id: index + 1 }));
  private nextId = SEED.length + 1;

  of(tenantId: number): CourseRow[] {
    return this.rows.filter((r) => r.tenantId === tenantId).map((r) => ({ ...r }));
  }

  /**
   * Checks the rows a save sends (rows may leave course and quantity empty); an id must be one of
   * this school's rows, so a form filled with another school's rows cannot take them over.
   */
  checked(tenantId: number | undefined, input: unknown): Array<Omit<CourseRow, 'tenantId'>> {
    if (input === undefined || input === null) return [];
    if (!Array.isArray(input)) refuse(CONSOLE_CODES.invalid, '课程授权应为列表');
    return input.map((item: unknown, index) => {
      if (item === null || typeof item !== 'object') refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 条课程授权应为对象`);
      const row = item as Record<string, unknown>;
      const id = isEmpty(row.id) ? 0 : Number(row.id);
      if (id !== 0) {
        const owner = this.rows.find((r) => r.id === id);
        if (!owner || owner.tenantId !== tenantId) refuse(CONSOLE_CODES.invalid, `课程授权记录（编号 ${String(row.id)}）不属于该租户`);
      }
      if (!isEmpty(row.tenantId) && tenantId !== undefined && Number(row.tenantId) !== tenantId) {
        refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 条课程授权属于其他租户（编号 ${String(row.tenantId)}）`);
      }
      const specialtyId = isEmpty(row.specialtyId) ? null : Number(row.specialtyId);
      if (specialtyId !== null && !Number.isInteger(specialtyId)) refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 条课程授权的课程无效`);
      const points = isEmpty(row.points) ? null : String(row.points);
      if (points !== null && !/^\d+$/.test(points.trim())) refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 条课程授权的授权数量应为非负整数`);
      return { id, specialtyId, points: points?.trim() ?? null };
    });
  }

  /** Replaces the school's rows by checked ones (new rows get ids). */
  replace(tenantId: number, rows: Array<Omit<CourseRow, 'tenantId'>>): void {
    this.rows = this.rows.filter((r) => r.tenantId !== tenantId);
    for (const row of rows) this.rows.push({ ...row, id: row.id || this.nextId++, tenantId });
  }

  drop(tenantId: number): void {
    this.rows = this.rows.filter((r) => r.tenantId !== tenantId);
  }
}

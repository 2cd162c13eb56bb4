import type { RequestContext } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Row } from '../../types.js';

// The to-do views of clues and customers: who is due for a call today or overdue, and what was
// never followed up.

const DAY = 86_400_000;

function dayStart(now: number): number {
  const day = new Date(now);
  day.setHours(0, 0, 0, 0);
  return day.getTime();
}

/** A record is followed up once it has a follow-up (its last follow-up time). */
export function followedUp(row: Row): boolean {
  return row.contactLastTime !== null && row.contactLastTime !== undefined && row.contactLastTime !== '';
}

/** 1 due today, 2 overdue (due before today, no follow-up since), 3 followed up today; else none. */
export function contactStatusOf(row: Row, now: number): number | undefined {
  const start = dayStart(now);
  const next = row.contactNextTime === null || row.contactNextTime === undefined ? undefined : Number(row.contactNextTime);
  const last = followedUp(row) ? Number(row.contactLastTime) : undefined;
  if (last !== undefined && last >= start) return 3;
  if (next === undefined) return undefined;
  if (next >= start && next < start + DAY) return 1;
  if (next < start && (last === undefined || last < next)) return 2;
  return undefined;
}

function flag(ctx: RequestContext, name: string): boolean | undefined {
  const value = ctx.query(name);
  if (value === undefined || value === '') return undefined;
  if (value === 'true' || value === 'false') return value === 'true';
  return refuse(CONSOLE_CODES.invalid, `${name} 应为 true 或 false`);
}

/** The rows a to-do list's `followUpStatus` and `contactStatus` leave; both optional. */
export function todoRows(ctx: RequestContext, rows: Row[], now: number): Row[] {
  const followUp = flag(ctx, 'followUpStatus');
  const contactText = ctx.query('contactStatus');
  const contactStatus = contactText === undefined || contactText === '' ? undefined : Number(contactText);
  if (contactStatus !== undefined && ![1, 2, 3].includes(contactStatus)) refuse(CONSOLE_CODES.invalid, 'contactStatus 应为 1、2 或 3');
  return rows.filter((row) => (followUp === undefined || followedUp(row) === followUp)
    && (contactStatus === undefined || contactStatusOf(row, now) === contactStatus));
}

import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { parseTime } from '../../times.js';
import { caller, route } from './routes.js';

/** The query every statistics page sends: a time range, the grouping of dates, a department and a person. */
export interface StatisticsQuery {
  from: number;
  to: number;
  /** 1 day, 2 week, 3 month, 4 quarter, 5 year. */
  interval: number;
  deptId?: number;
  userId?: number;
}

const INTERVALS = [1, 2, 3, 4, 5];
// The pages ask for days to a year or so; a range beyond this is a mistake, not a report.
const MAX_DAYS = 3700;
const DAY = 86_400_000;

function timeParam(ctx: RequestContext, index: number): number {
  const value = ctx.query(`times[${index}]`) ?? ctx.queryAll('times')[index];
  const time = parseTime(value);
  if (time === undefined) refuse(CONSOLE_CODES.invalid, `参数 times[${index}] 应为 "YYYY-MM-DD HH:mm:ss" 格式的时间，收到 ${value ?? '空'}`);
  return time;
}

function idParam(ctx: RequestContext, name: string): number | undefined {
  const value = ctx.query(name);
  if (value === undefined || value === '') return undefined;
  const id = Number(value);
  if (!Number.isInteger(id)) refuse(CONSOLE_CODES.invalid, `参数 ${name} 应为整数，收到 ${value}`);
  return id;
}

export function statisticsQuery(ctx: RequestContext): StatisticsQuery {
  const from = timeParam(ctx, 0);
  const to = timeParam(ctx, 1);
  if (from > to) refuse(CONSOLE_CODES.invalid, '统计时间的开始不能晚于结束');
  if (to - from > MAX_DAYS * DAY) refuse(CONSOLE_CODES.invalid, '统计时间范围过大');
  const intervalText = ctx.query('interval');
  const interval = intervalText === undefined || intervalText === '' ? 2 : Number(intervalText);
  if (!INTERVALS.includes(interval)) refuse(CONSOLE_CODES.invalid, `参数 interval 应为 1 到 5，收到 ${intervalText}`);
  return { from, to, interval, deptId: idParam(ctx, 'deptId'), userId: idParam(ctx, 'userId') };
}

/** A time range in epoch milliseconds, both ends included. */
export interface StatisticsWindow {
  from: number;
  to: number;
}

/** The days of the range, each at its midnight. */
export function daysOf(query: StatisticsWindow): Date[] {
  const days: Date[] = [];
  const start = new Date(query.from);
  for (let day = new Date(start.getFullYear(), start.getMonth(), start.getDate()); day.getTime() <= query.to; day = new Date(day.getFullYear(), day.getMonth(), day.getDate() + 1)) {
    days.push(day);
  }
  return days;
}

const two = (n: number) => String(n).padStart(2, '0');
export const dayText = (day: Date) => `${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}`;

/** The label of the date group a day falls in; a week is named by its Monday. */
export function bucketOf(day: Date, interval: number): string {
  switch (interval) {
    case 1:
      return dayText(day);
    case 2:
      return dayText(new Date(day.getFullYear(), day.getMonth(), day.getDate() - ((day.getDay() + 6) % 7)));
    case 3:
      return `${day.getFullYear()}-${two(day.getMonth() + 1)}`;
    case 4:
      return `${day.getFullYear()}-Q${Math.floor(day.getMonth() / 3) + 1}`;
    default:
      return String(day.getFullYear());
  }
}

/** The days of the range grouped by the interval, in date order. */
export function periodsOf(window: StatisticsWindow, interval: number): Array<{ time: string; days: Date[] }> {
  const buckets = new Map<string, Date[]>();
  for (const day of daysOf(window)) {
    const key = bucketOf(day, interval);
    buckets.set(key, [...(buckets.get(key) ?? []), day]);
  }
  return [...buckets].map(([time, days]) => ({ time, days }));
}

export const bucketsOf = (query: StatisticsQuery) => periodsOf(query, query.interval);

export const statisticsWindow = (ctx: RequestContext): StatisticsWindow => {
  const { from, to } = statisticsQuery(ctx);
  return { from, to };
};

export const intervalOf = (ctx: RequestContext): number => statisticsQuery(ctx).interval;

/** Whether a user is inside the query: the chosen person, else anyone of the department or below it. */
export function userFilter(state: ServerState, query: StatisticsQuery): (userId: number) => boolean {
  if (query.userId !== undefined) return (userId) => userId === query.userId;
  if (query.deptId === undefined) return () => true;
  const depts = state.console.mustTable('/system/dept').all();
  const inside = new Set<number>([query.deptId]);
  for (let grew = true; grew;) {
    grew = false;
    for (const dept of depts) {
      if (!inside.has(Number(dept.id)) && inside.has(Number(dept.parentId))) {
        inside.add(Number(dept.id));
        grew = true;
      }
    }
  }
  const users = state.console.mustTable('/system/user');
  return (userId) => inside.has(Number(users.find((u) => u.id === userId)?.deptId));
}

/** Whether a user is inside the request's department and person. */
export const usersOf = (state: ServerState, ctx: RequestContext) => userFilter(state, statisticsQuery(ctx));

/** A statistics GET: the caller needs the page's right; the handler gets the parsed query. */
export function statisticsRoute(state: ServerState, path: string, right: string, handler: (query: StatisticsQuery, ctx: RequestContext) => unknown): Route {
  return route('GET', path, (ctx) => {
    caller(state, ctx, right);
    return ok(handler(statisticsQuery(ctx), ctx));
  });
}

/** Amounts are summed in whole fen so that the replies carry no float dust. */
export function sumYuan(amounts: number[]): number {
  return amounts.reduce((fen, yuan) => fen + Math.round(yuan * 100), 0) / 100;
}

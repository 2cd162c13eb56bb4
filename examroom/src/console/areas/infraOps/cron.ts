// The job scheduler's cron expressions: six or seven fields (seconds first, an optional year last),
// Quartz style. The check refuses what the scheduler could not run; the next run times are found by
// walking the allowed values field by field.

/** Why an expression is refused, or undefined when it is valid. */
export type CronCheck = string | undefined;

interface FieldRule {
  name: string;
  min: number;
  max: number;
}

const FIELDS: FieldRule[] = [
  { name: '秒', min: 0, max: 59 },
  { name: '分钟', min: 0, max: 59 },
  { name: '小时', min: 0, max: 23 },
  { name: '日', min: 1, max: 31 },
  { name: '月', min: 1, max: 12 },
  { name: '周', min: 1, max: 7 },
  { name: '年', min: 1970, max: 2099 },
];
const DAY = 3;
const WEEK = 5;
const YEAR = 6;

const NUMBER = /^\d+$/;

/** A whole number within the field's bounds, or undefined. */
function within(text: string, rule: FieldRule): number | undefined {
  if (!NUMBER.test(text)) return undefined;
  const value = Number(text);
  return value >= rule.min && value <= rule.max ? value : undefined;
}

/** The values a plain part ("*", "a", "a-b", "a/b", "*\/b", "a,b,…") allows, or a refusal text. */
function plainValues(part: string, rule: FieldRule): Set<number> | string {
  const values = new Set<number>();
  for (const item of part.split(',')) {
    const [base, stepText] = item.split('/') as [string, string | undefined];
    if (item.split('/').length > 2) return `${rule.name}字段 "${part}" 格式不正确`;
    let step = 1;
    if (stepText !== undefined) {
      if (!NUMBER.test(stepText) || Number(stepText) < 1) return `${rule.name}字段的间隔 "${stepText}" 不正确`;
      step = Number(stepText);
    }
    let from: number | undefined;
    let to: number | undefined;
    if (base === '*') {
      from = rule.min;
      to = rule.max;
    } else if (base.includes('-')) {
      const [a, b] = base.split('-');
      from = within(a ?? '', rule);
      to = within(b ?? '', rule);
      if (from === undefined || to === undefined || to < from) return `${rule.name}字段的范围 "${base}" 不正确`;
    } else {
      from = within(base, rule);
      if (from === undefined) return `${rule.name}字段的值 "${base}" 超出 ${rule.min}-${rule.max}`;
      to = stepText === undefined ? from : rule.max;
    }
    for (let v = from; v <= to; v += step) values.add(v);
  }
  return values;
}

/** How a day-of-month or day-of-week part is matched against a date. */
type DayMatcher = (date: Date) => boolean;

function lastDayOfMonth(date: Date): number {
  return new Date(date.getFullYear(), date.getMonth() + 1, 0).getDate();
}

/** Quartz weekdays: 1 Sunday … 7 Saturday. */
const weekdayOf = (date: Date) => date.getDay() + 1;

function dayMatcher(part: string): DayMatcher | string {
  if (part === '?') return () => true;
  if (part === 'L') return (date) => date.getDate() === lastDayOfMonth(date);
  const values = plainValues(part, FIELDS[DAY]!);
  if (typeof values === 'string') return values;
  return (date) => values.has(date.getDate());
}

function weekMatcher(part: string): DayMatcher | string {
  const rule = FIELDS[WEEK]!;
  if (part === '?') return () => true;
  const last = /^(\d)L$/.exec(part);
  if (last) {
    const day = within(last[1]!, rule);
    if (day === undefined) return `周字段的值 "${part}" 不正确`;
    return (date) => weekdayOf(date) === day && date.getDate() + 7 > lastDayOfMonth(date);
  }
  const nth = /^(\d)#(\d)$/.exec(part);
  if (nth) {
    const day = within(nth[1]!, rule);
    const week = Number(nth[2]);
    if (day === undefined || week < 1 || week > 5) return `周字段的值 "${part}" 不正确`;
    return (date) => weekdayOf(date) === day && Math.ceil(date.getDate() / 7) === week;
  }
  const values = plainValues(part, rule);
  if (typeof values === 'string') return values;
  return (date) => values.has(weekdayOf(date));
}

interface Schedule {
  seconds: number[];
  minutes: number[];
  hours: number[];
  months: number[];
  years: number[] | undefined;
  day: DayMatcher;
  week: DayMatcher;
}

const sorted = (values: Set<number>) => [...values].sort((a, b) => a - b);

function schedule(expression: string): Schedule | string {
  const parts = expression.trim().split(/\s+/);
  if (parts.length < 6 || parts.length > 7) return 'CRON 表达式应有 6 或 7 个字段';
  const [day, week] = [parts[DAY]!, parts[WEEK]!];
  if ((day === '?') === (week === '?')) return 'CRON 表达式的日和周必须有且只有一个为 "?"';
  const plain: Array<Set<number>> = [];
  for (const index of [0, 1, 2, 4]) {
    const values = plainValues(parts[index]!, FIELDS[index]!);
    if (typeof values === 'string') return values;
    plain.push(values);
  }
  let years: number[] | undefined;
  if (parts[YEAR] !== undefined) {
    const values = plainValues(parts[YEAR], FIELDS[YEAR]!);
    if (typeof values === 'string') return values;
    years = sorted(values);
  }
  const dayTest = dayMatcher(day);
  if (typeof dayTest === 'string') return dayTest;
  const weekTest = weekMatcher(week);
  if (typeof weekTest === 'string') return weekTest;
  const [seconds, minutes, hours, months] = plain.map(sorted) as [number[], number[], number[], number[]];
  return { seconds, minutes, hours, months, years, day: dayTest, week: weekTest };
}

/** Undefined for a valid expression, else the reason it is refused. */
export function checkCron(expression: unknown): CronCheck {
  if (typeof expression !== 'string' || expression.trim() === '') return 'CRON 表达式不能为空';
  const result = schedule(expression);
  return typeof result === 'string' ? `CRON 表达式不正确：${result}` : undefined;
}

/** The next `count` run times after `after` (milliseconds); fewer when the expression ends. */
export function nextRunTimes(expression: string, after: number, count: number): number[] {
  const plan = schedule(expression);
  if (typeof plan === 'string') return [];
  const start = new Date(after);
  const firstYear = start.getFullYear();
  const years = plan.years ?? Array.from({ length: FIELDS[YEAR]!.max - firstYear + 1 }, (_, i) => firstYear + i);
  const out: number[] = [];
  for (const year of years.filter((y) => y >= firstYear)) {
    for (const month of plan.months) {
      const days = new Date(year, month, 0).getDate();
      for (let dayOfMonth = 1; dayOfMonth <= days; dayOfMonth++) {
        const date = new Date(year, month - 1, dayOfMonth);
        if (new Date(year, month - 1, dayOfMonth, 23, 59, 59).getTime() <= after) continue;
        if (!plan.day(date) || !plan.week(date)) continue;
        for (const hour of plan.hours) {
          for (const minute of plan.minutes) {
            for (const second of plan.seconds) {
              const time = new Date(year, month - 1, dayOfMonth, hour, minute, second).getTime();
              if (time <= after) continue;
              out.push(time);
              if (out.length === count) return out;
            }
          }
        }
      }
    }
  }
  return out;
}

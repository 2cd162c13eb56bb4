import type { Route } from '../../../../http/types.js';
import { ok, refuse } from '../../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../../server/state.js';
import { CONSOLE_CODES } from '../../../codes.js';
import { identify } from '../../../identity.js';
import type { Row } from '../../../types.js';
import { telemetryOf, type LogEntry } from '../telemetry.js';

const HOUR = 3_600_000;

function startOfToday(now: number): number {
  const d = new Date(now);
  d.setHours(0, 0, 0, 0);
  return d.getTime();
}

const today = (rows: Row[], since: number) => rows.filter((r) => Number(r.createTime) >= since).length;

/** Counts per hour of the messages in [start, end]: only hours that had messages appear. */
function hourly(logs: LogEntry[], start: number, end: number): Array<Record<string, number>> {
  const counts = new Map<number, number>();
  for (const l of logs) {
    if (l.ts < start || l.ts > end) continue;
    const hour = Math.floor(l.ts / HOUR) * HOUR;
    counts.set(hour, (counts.get(hour) ?? 0) + 1);
  }
  return [...counts.entries()].sort((a, b) => a[0] - b[0]).map(([time, count]) => ({ [String(time)]: count }));
}

/** The IoT overview, computed from the tables and the messages devices have sent. */
export function statisticsRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/statistics/get-summary`,
      handler: (ctx) => {
        identify(state, ctx);
        const since = startOfToday(Date.now());
        const categories = state.console.mustTable('/iot/product-category').all();
        const products = state.console.mustTable('/iot/product').all();
        const devices = state.console.mustTable('/iot/device').all();
        const logs = telemetryOf(state).logs;
        const byCategory: Record<string, number> = {};
        for (const c of categories) {
          const ids = new Set(products.filter((p) => p.categoryId === c.id).map((p) => p.id));
          const count = devices.filter((d) => ids.has(Number(d.productId))).length;
          if (count > 0) byCategory[String(c.name)] = count;
        }
        const inState = (s: number) => devices.filter((d) => Number(d.state) === s).length;
        return ok({
          productCategoryCount: categories.length,
          productCount: products.length,
          deviceCount: devices.length,
          deviceMessageCount: logs.length,
          productCategoryTodayCount: today(categories, since),
          productTodayCount: today(products, since),
          deviceTodayCount: today(devices, since),
          deviceMessageTodayCount: logs.filter((l) => l.ts >= since).length,
          deviceOnlineCount: inState(1),
          deviceOfflineCount: inState(2),
          deviceInactiveCount: inState(0),
          productCategoryDeviceCounts: byCategory,
        });
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/statistics/get-log-summary`,
      handler: (ctx) => {
        identify(state, ctx);
        const start = Number(ctx.query('startTime'));
        const end = Number(ctx.query('endTime'));
        if (!Number.isFinite(start) || !Number.isFinite(end) || start > end) {
          refuse(CONSOLE_CODES.invalid, `时间范围无效：startTime ${ctx.query('startTime') ?? ''}，endTime ${ctx.query('endTime') ?? ''}`);
        }
        const logs = telemetryOf(state).logs;
        return ok({
          upstreamCounts: hourly(logs.filter((l) => l.direction === 'upstream'), start, end),
          downstreamCounts: hourly(logs.filter((l) => l.direction === 'downstream'), start, end),
        });
      },
    },
  ];
}

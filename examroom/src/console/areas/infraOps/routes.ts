import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Identity } from '../../identity.js';
import { idOf } from '../../table.js';
import { parseTime } from '../../times.js';
import { ERROR_LOG_PREFIX } from './apiLogs.js';
import { checkCron, nextRunTimes } from './cron.js';
import { ERROR_PROCESS_STATUS, JOB_LOG_STATUS, JOB_STATUS } from './dicts.js';
import { JOB_LOG_PREFIX, JOB_PREFIX } from './jobs.js';
import { monitorPageRoutes } from './monitorPages.js';
import { monitorInfo } from './redisMonitor.js';
import { consoleRoute, type Json } from '../../endpoints.js';

/** How many next run times a job's detail shows. */
const NEXT_TIMES = 5;

/** A guarded handler below /admin-api: the user needs `right`. */
function route(state: ServerState, method: string, path: string, right: string, handler: (ctx: RequestContext, identity: Identity) => unknown): Route {
  return consoleRoute(state, method, path, right, handler);
}

function refuseBadCron(input: Json): void {
  const problem = checkCron(input.cronExpression);
  if (problem) refuse(CONSOLE_CODES.invalid, problem);
}

function jobRoutes(state: ServerState): Route[] {
  const jobs = () => state.console.mustTable(JOB_PREFIX);
  const logs = () => state.console.mustTable(JOB_LOG_PREFIX);
  return [
    route(state, 'POST', `${JOB_PREFIX}/create`, 'infra:job:create', (ctx) => {
      const input = ctx.json<Json>();
      refuseBadCron(input);
      // A new job is scheduled at once.
      return jobs().create({ ...input, status: JOB_STATUS.NORMAL });
    }),
    route(state, 'PUT', `${JOB_PREFIX}/update`, 'infra:job:update', (ctx) => {
      const input = ctx.json<Json>();
      refuseBadCron(input);
      const existing = jobs().get(idOf(input.id, 'id'));
      // The handler and the state are not changed by an edit.
      jobs().update({ ...input, handlerName: existing.handlerName, status: existing.status });
      return true;
    }),
    route(state, 'PUT', `${JOB_PREFIX}/update-status`, 'infra:job:update', (ctx) => {
      const id = idOf(ctx.query('id'), 'id');
      const status = Number(ctx.query('status'));
      if (status !== JOB_STATUS.NORMAL && status !== JOB_STATUS.STOP) refuse(CONSOLE_CODES.invalid, '任务状态只能改为开启或暂停');
      const job = jobs().get(id);
      if (Number(job.status) === status) refuse(CONSOLE_CODES.invalid, status === JOB_STATUS.NORMAL ? '定时任务已经处于开启状态' : '定时任务已经处于暂停状态');
      jobs().patch(id, { status });
      return true;
    }),
    route(state, 'PUT', `${JOB_PREFIX}/trigger`, 'infra:job:trigger', (ctx) => {
      const job = jobs().get(idOf(ctx.query('id'), 'id'));
      const beginTime = Date.now();
      logs().create({
        jobId: job.id, handlerName: job.handlerName, handlerParam: job.handlerParam ?? '', executeIndex: 1,
        beginTime, endTime: beginTime + 12, duration: 12, status: JOB_LOG_STATUS.SUCCESS, result: '执行成功',
      });
      return true;
    }),
    route(state, 'GET', `${JOB_PREFIX}/get_next_times`, 'infra:job:query', (ctx) => {
      const job = jobs().get(idOf(ctx.query('id'), 'id'));
      return nextRunTimes(String(job.cronExpression), Date.now(), NEXT_TIMES);
    }),
    // The log list filters by single begin and end times besides the table's own filters.
    route(state, 'GET', `${JOB_LOG_PREFIX}/page`, 'infra:job:query', (ctx) => {
      const from = parseTime(ctx.query('beginTime'));
      const to = parseTime(ctx.query('endTime'));
      const rows = logs()
        .filtered(ctx)
        .filter((row) => (from === undefined || Number(row.beginTime) >= from) && (to === undefined || Number(row.endTime) <= to));
      const pageNo = Math.max(1, Number(ctx.query('pageNo') ?? 1) || 1);
      const pageSize = Math.min(200, Math.max(1, Number(ctx.query('pageSize') ?? 10) || 10));
      return { list: rows.slice((pageNo - 1) * pageSize, pageNo * pageSize), total: rows.length };
    }),
  ];
}

function errorLogRoutes(state: ServerState): Route[] {
  return [
    route(state, 'PUT', `${ERROR_LOG_PREFIX}/update-status`, 'infra:api-error-log:update-status', (ctx, identity) => {
      const table = state.console.mustTable(ERROR_LOG_PREFIX);
      const id = idOf(ctx.query('id'), 'id');
      const processStatus = Number(ctx.query('processStatus'));
      if (processStatus !== ERROR_PROCESS_STATUS.DONE && processStatus !== ERROR_PROCESS_STATUS.IGNORE) refuse(CONSOLE_CODES.invalid, '处理状态只能是已处理或已忽略');
      const row = table.get(id);
      if (Number(row.processStatus) !== ERROR_PROCESS_STATUS.INIT) refuse(CONSOLE_CODES.invalid, 'API 错误日志已处理');
      table.patch(id, { processStatus, processUserId: identity.userId, processTime: Date.now() });
      return true;
    }),
  ];
}

/** Keys the sample cache holds: sessions, captchas, dictionaries. */
const CACHE_KEYS = 286;

function monitorRoutes(state: ServerState): Route[] {
  return [route(state, 'GET', '/infra/redis/get-monitor-info', 'infra:redis:query', () => monitorInfo(CACHE_KEYS))];
}

export function infraOpsRoutes(state: ServerState): Route[] {
  return [...jobRoutes(state), ...errorLogRoutes(state), ...monitorRoutes(state), ...monitorPageRoutes()];
}

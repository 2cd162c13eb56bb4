// The leave example: a business form whose record starts the "oa_leave" process itself. A request's
// status follows its process instance; each user lists their own requests, and a request opens for
// whoever may open its process instance (its approvers, copy recipients, the workflow's managers).
import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Identity } from '../../identity.js';
import { consoleRoute, jsonBody, type Json } from '../../endpoints.js';
import { idOf, type ConsoleTable } from '../../table.js';
import type { Row, TableDescriptor } from '../../types.js';
import { instanceVisibleTo, processInstanceStatus, startProcess } from '../bpmEngine/index.js';

export const LEAVE_PREFIX = '/bpm/oa/leave';
export const OA_LEAVE_PROCESS_KEY = 'oa_leave';
const RUNNING = 1;
const DAY_MS = 86_400_000;

export const LEAVE_RIGHTS = { query: 'bpm:oa-leave:query', create: 'bpm:oa-leave:create' } as const;

/** Leave requests: kept here, served only by the endpoints below (they answer per user). */
export const LEAVE_TABLE: TableDescriptor = {
  prefix: LEAVE_PREFIX,
  noun: '请假申请',
  fields: [
    { name: 'userId', label: '申请人', type: 'number' },
    { name: 'type', label: '请假类型', type: 'dict', dict: 'bpm_oa_leave_type', required: '请假类型不能为空' },
    { name: 'reason', label: '原因', type: 'text', required: '请假原因不能为空' },
    { name: 'startTime', label: '开始时间', type: 'datetime', required: '请假开始时间不能为空' },
    { name: 'endTime', label: '结束时间', type: 'datetime', required: '请假结束时间不能为空' },
    { name: 'status', label: '审批结果', type: 'dict', dict: 'bpm_process_instance_status', defaultValue: RUNNING },
    { name: 'processInstanceId', label: '流程实例', type: 'number' },
  ],
  filters: [
    { name: 'type', kind: 'equal' },
    { name: 'reason', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: [],
  rows: () => [],
};

/** The leave's length in whole days, as the process's conditions read it. */
export function leaveDays(startTime: number, endTime: number): number {
  return Math.floor(Math.abs(endTime - startTime) / DAY_MS);
}

function timeOf(body: Json, field: string, message: string): number {
  const value = body[field];
  if (value === undefined || value === null || value === '') refuse(CONSOLE_CODES.invalid, message);
  const time = Number(value);
  if (!Number.isFinite(time)) refuse(CONSOLE_CODES.invalid, `${field} 应为毫秒时间`);
  return time;
}

/** A request with the status of its process instance (the stored one once the instance is gone). */
function withStatus(state: ServerState, row: Row): Row {
  const id = Number(row.processInstanceId);
  const status = Number.isInteger(id) ? processInstanceStatus(state, id) : undefined;
  const { userId: _userId, ...shown } = row;
  return { ...shown, id: row.id, status: status ?? row.status };
}

function createLeave(state: ServerState, table: ConsoleTable, userId: number, body: Json): number {
  const startTime = timeOf(body, 'startTime', '请假开始时间不能为空');
  const endTime = timeOf(body, 'endTime', '请假结束时间不能为空');
  const id = table.create({ userId, type: body.type, reason: body.reason, startTime, endTime, status: RUNNING });
  try {
    const processInstanceId = startProcess(state, {
      processDefinitionKey: OA_LEAVE_PROCESS_KEY,
      startUserId: userId,
      variables: { day: leaveDays(startTime, endTime) },
      startUserSelectAssignees: body.startUserSelectAssignees as Record<string, number[]> | undefined,
      businessKey: String(id),
    });
    table.patch(id, { processInstanceId });
  } catch (error) {
    // A request whose process never started is not kept.
    table.delete(id);
    throw error;
  }
  return id;
}

export function leaveRoutes(state: ServerState): Route[] {
  const table = () => state.console.mustTable(LEAVE_PREFIX);
  const route = (method: string, path: string, right: string, handler: Parameters<typeof consoleRoute>[4]) =>
    consoleRoute(state, method, `${LEAVE_PREFIX}${path}`, right, handler);
  const visible = (ctx: RequestContext, identity: Identity) => {
    const id = idOf(ctx.query('id'), 'id');
    const row = table().find(
      (r) => r.id === id && (r.userId === identity.userId || instanceVisibleTo(state, identity, Number(r.processInstanceId))),
    );
    if (!row) refuse(CONSOLE_CODES.notFound, `请假申请不存在（编号 ${id}）`);
    return row;
  };
  return [
    route('POST', '/create', LEAVE_RIGHTS.create, (ctx, identity) => createLeave(state, table(), identity.userId, jsonBody(ctx))),
    route('GET', '/get', LEAVE_RIGHTS.query, (ctx, identity) => withStatus(state, visible(ctx, identity))),
    route('GET', '/page', LEAVE_RIGHTS.query, (ctx, identity) => {
      const wantedStatus = ctx.query('status');
      const rows = table()
        .filtered(ctx)
        .filter((row) => row.userId === identity.userId)
        .map((row) => withStatus(state, row))
        .filter((row) => !wantedStatus || String(row.status) === wantedStatus);
      const pageNo = Math.max(1, Number(ctx.query('pageNo') ?? 1) || 1);
      const pageSize = Math.max(1, Number(ctx.query('pageSize') ?? 10) || 10);
      return { total: rows.length, list: rows.slice((pageNo - 1) * pageSize, pageNo * pageSize) };
    }),
  ];
}

import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idsOf, type ConsoleTable } from '../../table.js';
import type { Row } from '../../types.js';
import { consoleRoute } from '../../endpoints.js';

function route(state: ServerState, method: string, path: string, right: string, handler: (ctx: RequestContext) => unknown): Route {
  return consoleRoute(state, method, `/bpm${path}`, right, handler);
}

/** Gives the listed records the sort values 0, 1, 2, … in the order of `ids`; all must exist. */
function sortBatch(table: ConsoleTable, ctx: RequestContext): boolean {
  const ids = idsOf(ctx.query('ids'));
  if (new Set(ids).size !== ids.length) refuse(CONSOLE_CODES.invalid, '排序的编号不能重复');
  const missing = ids.filter((id) => !table.find((row) => row.id === id));
  if (missing.length > 0) refuse(CONSOLE_CODES.notFound, `${table.noun}不存在（编号 ${missing.join(',')}）`);
  ids.forEach((id, index) => table.patch(id, { sort: index }));
  return true;
}

const idList = (value: unknown): number[] => (Array.isArray(value) ? value.map(Number) : []);

/** The model's last deployed version (absent when never deployed). */
function lastDefinition(state: ServerState, modelId: number): Row | undefined {
  const versions = (state.console.table('/bpm/process-definition')?.all() ?? []).filter((d) => d.modelId === modelId);
  const last = versions.reduce<Row | undefined>((newest, d) => (!newest || Number(d.version) > Number(newest.version) ? d : newest), undefined);
  return last && { id: last.id, version: last.version, deploymentTime: last.deploymentTime, suspensionState: last.suspensionState };
}

/** A model as the model list shows it: with its category's and form's names, who may start it, and its last deployment. */
function listedModel(state: ServerState, model: Row): Row {
  const category = state.console.mustTable('/bpm/category').find((c) => c.code === model.category);
  const form = model.formId == null ? undefined : state.console.mustTable('/bpm/form').find((f) => f.id === model.formId);
  const users = state.console.mustTable('/system/user');
  const depts = state.console.mustTable('/system/dept');
  const startUsers = idList(model.startUserIds).map((id) => ({ id, nickname: String(users.find((u) => u.id === id)?.nickname ?? id) }));
  const startDepts = idList(model.startDeptIds).map((id) => ({ id, name: String(depts.find((d) => d.id === id)?.name ?? id) }));
  const processDefinition = lastDefinition(state, model.id);
  return { ...model, categoryName: category?.name ?? null, formName: form?.name ?? null, startUsers, startDepts, ...(processDefinition ? { processDefinition } : {}) };
}

export function bpmLibraryRoutes(state: ServerState): Route[] {
  const table = (prefix: string) => state.console.mustTable(prefix);
  return [
    route(state, 'PUT', '/category/update-sort-batch', 'bpm:category:update', (ctx) => sortBatch(table('/bpm/category'), ctx)),
    route(state, 'PUT', '/model/update-sort-batch', 'bpm:model:update', (ctx) => sortBatch(table('/bpm/model'), ctx)),
    route(state, 'GET', '/model/list', 'bpm:model:query', (ctx) => table('/bpm/model').filtered(ctx).map((m) => listedModel(state, m))),
  ];
}

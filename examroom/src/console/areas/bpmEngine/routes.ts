// The workflow runtime's endpoints: deploying and switching models, definitions, starting and
// following instances, the lists per signed-in account, and the operations on tasks.
import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { consoleRoute, jsonBody } from '../../endpoints.js';
import type { Identity } from '../../identity.js';
import { idOf } from '../../table.js';
import { clean, deploy, updateState } from './definitions.js';
import { mayViewInstance } from './engineApi.js';
import { BPM_RIGHTS } from './rights.js';
import { BpmEngine, isEndedTask, type StartInput } from './runtime.js';
import { TASK_STATUS, type CopyRow, type DefinitionRow, type InstanceRow, type TaskRow } from './store.js';
import { COPIES, DEFINITIONS, INSTANCES, TASKS } from './tables.js';
import {
  copyView, definitionView, instanceDetail, instanceView, matchesFormFields, modelView, nextApprovalNodes, previewDetail, taskView, jsonParam,
} from './views.js';

type Handler = (ctx: RequestContext, identity: Identity, engine: BpmEngine) => unknown;

function visibleInstance(engine: BpmEngine, identity: Identity, idText: unknown, name = 'id'): InstanceRow {
  const id = idOf(idText, name);
  const instance = engine.store.table(INSTANCES).find((i) => i.id === id) as InstanceRow | undefined;
  if (!instance) refuse(CONSOLE_CODES.notFound, `流程实例不存在（编号 ${id}）`);
  if (!mayViewInstance(engine, identity, instance)) refuse(CONSOLE_CODES.forbidden, '你没有查看该流程实例的权限');
  return instance;
}

/** Latest version of every key, for filters. */
function latestPerKey(definitions: DefinitionRow[]): DefinitionRow[] {
  const latest = new Map<string, DefinitionRow>();
  for (const d of definitions) if (!latest.has(d.key) || latest.get(d.key)!.version < d.version) latest.set(d.key, d);
  return [...latest.values()].sort((a, b) => a.id - b.id);
}

export function bpmEngineRoutes(state: ServerState): Route[] {
  const route = (method: string, path: string, right: string, handler: Handler) =>
    consoleRoute(state, method, `/bpm${path}`, right, (ctx, identity) => handler(ctx, identity, BpmEngine.of(state)));
  const R = BPM_RIGHTS;
  const instancePage = (ctx: RequestContext, engine: BpmEngine, keep: (row: InstanceRow) => boolean) => {
    const page = engine.store.table(INSTANCES).page(ctx, (row) => keep(row as InstanceRow));
    return { total: page.total, list: page.list.map((row) => instanceView(engine, row as InstanceRow)) };
  };
  const taskPage = (ctx: RequestContext, engine: BpmEngine, keep: (row: TaskRow) => boolean) => {
    const page = engine.store.table(TASKS).page(ctx, (row) => keep(row as TaskRow));
    return { total: page.total, list: page.list.map((row) => taskView(engine, row as TaskRow)) };
  };
  const operation = (method: string, path: string, act: (engine: BpmEngine, userId: number, body: Record<string, unknown>) => void) =>
    route(method, `/task${path}`, R.taskUpdate, (ctx, identity, engine) => {
      act(engine, identity.userId, jsonBody(ctx));
      return true;
    });

  return [
    // Models
    route('POST', '/model/deploy', R.modelDeploy, (ctx, identity, engine) => {
      deploy(engine.store, idOf(ctx.query('id'), 'id'), identity.userId);
      return true;
    }),
    route('PUT', '/model/update-state', R.modelUpdate, (ctx, identity, engine) => {
      const body = jsonBody(ctx);
      updateState(engine.store, idOf(body.id, 'id'), Number(body.state), identity.userId);
      return true;
    }),
    route('DELETE', '/model/clean', R.modelClean, (ctx, identity, engine) => {
      clean(engine.store, idOf(ctx.query('id'), 'id'), identity.userId);
      return true;
    }),

    // Definitions
    route('GET', '/process-definition/page', R.definitionQuery, (ctx, _identity, engine) => {
      const table = engine.store.table(DEFINITIONS);
      const page = table.page(ctx);
      return { total: page.total, list: page.list.map((d) => definitionView(engine.store, d as DefinitionRow)) };
    }),
    route('GET', '/process-definition/get', R.instanceQuery, (ctx, _identity, engine) => {
      const id = ctx.query('id');
      const key = ctx.query('key');
      if (!id && !key) refuse(CONSOLE_CODES.invalid, '缺少参数 id 或 key');
      const found = id ? engine.store.definitions().find((d) => d.id === idOf(id, 'id')) : engine.activeByKey(key!);
      return found ? definitionView(engine.store, found) : null;
    }),
    route('GET', '/process-definition/list', R.instanceQuery, (ctx, identity, engine) =>
      (engine.store.table(DEFINITIONS).filtered(ctx) as DefinitionRow[])
        .filter((d) => d.visible !== false && engine.mayStart(d, identity.userId))
        .sort((a, b) => a.id - b.id)
        .map((d) => definitionView(engine.store, d))),
    route('GET', '/process-definition/simple-list', R.instanceQuery, (_ctx, _identity, engine) =>
      latestPerKey(engine.store.definitions()).map((d) => ({ id: d.id, key: d.key, name: d.name, category: d.category }))),

    // Instances
    route('POST', '/process-instance/create', R.instanceQuery, (ctx, identity, engine) => {
      const body = jsonBody(ctx);
      return engine.startProcess({
        processDefinitionId: idOf(body.processDefinitionId, 'processDefinitionId'),
        startUserId: identity.userId,
        variables: body.variables as StartInput['variables'],
        startUserSelectAssignees: body.startUserSelectAssignees as StartInput['startUserSelectAssignees'],
      });
    }),
    route('GET', '/process-instance/get', R.instanceQuery, (ctx, identity, engine) =>
      instanceView(engine, visibleInstance(engine, identity, ctx.query('id')))),
    route('GET', '/process-instance/get-approval-detail', R.instanceQuery, (ctx, identity, engine) => {
      const instanceId = ctx.query('processInstanceId');
      if (instanceId) {
        const taskId = ctx.query('taskId');
        const instance = visibleInstance(engine, identity, instanceId, 'processInstanceId');
        return instanceDetail(engine, identity.userId, instance, taskId ? idOf(taskId, 'taskId') : undefined, ctx.query('activityId'));
      }
      const definitionId = idOf(ctx.query('processDefinitionId'), 'processDefinitionId');
      const definition = engine.store.definitions().find((d) => d.id === definitionId);
      if (!definition) refuse(CONSOLE_CODES.notFound, `流程定义不存在（编号 ${definitionId}）`);
      return previewDetail(engine, identity.userId, definition, jsonParam(ctx.query('processVariablesStr'), 'processVariablesStr'));
    }),
    route('GET', '/process-instance/get-next-approval-nodes', R.taskQuery, (ctx, identity, engine) => {
      const instance = visibleInstance(engine, identity, ctx.query('processInstanceId'), 'processInstanceId');
      const taskId = idOf(ctx.query('taskId'), 'taskId');
      const task = engine.store.tasksOf(instance.id).find((t) => t.id === taskId);
      if (!task) refuse(CONSOLE_CODES.notFound, `任务不存在（编号 ${taskId}）`);
      return nextApprovalNodes(engine, instance, task, jsonParam(ctx.query('processVariablesStr'), 'processVariablesStr'));
    }),
    route('GET', '/process-instance/get-bpmn-model-view', R.instanceQuery, (ctx, identity, engine) =>
      modelView(engine, visibleInstance(engine, identity, ctx.query('id')))),
    route('GET', '/process-instance/my-page', R.instanceQuery, (ctx, identity, engine) =>
      instancePage(ctx, engine, (row) => row.startUserId === identity.userId)),
    route('GET', '/process-instance/manager-page', R.instanceManagerQuery, (ctx, _identity, engine) => {
      const fields = jsonParam(ctx.query('formFieldsParams'), 'formFieldsParams');
      return instancePage(ctx, engine, (row) => matchesFormFields(row, fields));
    }),
    route('GET', '/process-instance/copy/page', R.copyQuery, (ctx, identity, engine) => {
      const page = engine.store.table(COPIES).page(ctx, (row) => (row as CopyRow).userId === identity.userId);
      return { total: page.total, list: page.list.map((row) => copyView(engine, row as CopyRow)) };
    }),
    route('DELETE', '/process-instance/cancel-by-start-user', R.instanceQuery, (ctx, identity, engine) => {
      engine.cancel(identity.userId, jsonBody(ctx), false);
      return true;
    }),
    route('DELETE', '/process-instance/cancel-by-admin', R.instanceCancelAll, (ctx, identity, engine) => {
      engine.cancel(identity.userId, jsonBody(ctx), true);
      return true;
    }),

    // Tasks
    route('GET', '/task/todo-page', R.taskQuery, (ctx, identity, engine) =>
      taskPage(ctx, engine, (t) => t.assigneeUserId === identity.userId && t.status === TASK_STATUS.RUNNING)),
    route('GET', '/task/done-page', R.taskQuery, (ctx, identity, engine) =>
      // Tasks cancelled because the instance ended were never handled by their assignee.
      taskPage(ctx, engine, (t) => t.assigneeUserId === identity.userId && isEndedTask(t.status) && t.status !== TASK_STATUS.CANCEL)),
    route('GET', '/task/manager-page', R.taskManagerQuery, (ctx, _identity, engine) => taskPage(ctx, engine, () => true)),
    route('GET', '/task/list-by-process-instance-id', R.instanceQuery, (ctx, identity, engine) => {
      const instance = visibleInstance(engine, identity, ctx.query('processInstanceId'), 'processInstanceId');
      return engine.store.tasksOf(instance.id).map((t) => taskView(engine, t));
    }),
    route('GET', '/task/list-by-return', R.taskQuery, (ctx, identity, engine) => {
      const id = idOf(ctx.query('id'), 'id');
      const task = engine.store.table(TASKS).find((t) => t.id === id) as TaskRow | undefined;
      if (!task) refuse(CONSOLE_CODES.notFound, `任务不存在（编号 ${id}）`);
      visibleInstance(engine, identity, task.processInstanceId);
      return engine.returnTargets(task);
    }),
    operation('PUT', '/approve', (engine, userId, body) => engine.approve(userId, body)),
    operation('PUT', '/reject', (engine, userId, body) => engine.reject(userId, body)),
    operation('PUT', '/transfer', (engine, userId, body) => engine.transfer(userId, body)),
    operation('PUT', '/delegate', (engine, userId, body) => engine.delegate(userId, body)),
    operation('PUT', '/create-sign', (engine, userId, body) => engine.createSign(userId, body)),
    operation('DELETE', '/delete-sign', (engine, userId, body) => engine.deleteSign(userId, body)),
    operation('PUT', '/return', (engine, userId, body) => engine.returnTask(userId, body)),
    operation('PUT', '/copy', (engine, userId, body) => engine.copy(userId, body)),
  ];
}

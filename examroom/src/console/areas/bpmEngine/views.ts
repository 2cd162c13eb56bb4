// What the engine's endpoints answer: definitions, instances, tasks and copies as the pages read
// them, the approval detail (path, field permissions, the signed-in user's task), next nodes and
// an instance's model view.
import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Row } from '../../types.js';
import { candidatesOf, type CandidateContext } from './candidates.js';
import { pathOf } from './design.js';
import { isTaskNode, NODE, type FlowNode } from './path.js';
import { isOpenTask, type BpmEngine } from './runtime.js';
import {
  buttonsOf, INSTANCE_STATUS, TASK_STATUS, type Activation, type BpmStore, type CopyRow, type DefinitionRow, type InstanceRow, type TaskRow,
} from './store.js';

type Json = Record<string, unknown>;

/** The form's rules (stored as JSON texts) that name a field, in order. */
function formRules(definition: DefinitionRow): Json[] {
  return (definition.formFields ?? []).flatMap((text) => {
    try {
      const rule = JSON.parse(text) as Json;
      return rule && typeof rule === 'object' && typeof rule.field === 'string' ? [rule] : [];
    } catch {
      return [];
    }
  });
}

/** A value as the summary shows it: an option's label, lists joined. */
function shown(rule: Json | undefined, value: unknown): string {
  const values = Array.isArray(value) ? value : [value];
  const options = Array.isArray(rule?.options) ? (rule.options as Json[]) : [];
  return values
    .filter((v) => v !== undefined && v !== null && v !== '')
    .map((v) => String(options.find((o) => String(o.value) === String(v))?.label ?? (v as string)))
    .join(',');
}

/** The summary pairs: the fields of the model's summary setting, else the form's first three. */
export function summaryOf(definition: DefinitionRow, variables: Record<string, unknown>): Array<{ key: string; value: string }> {
  const rules = formRules(definition);
  const setting = definition.summarySetting;
  const chosen = setting?.enable && setting.summary.length > 0
    ? setting.summary.map((field) => rules.find((r) => r.field === field) ?? { field, title: field })
    : rules.slice(0, 3);
  return chosen.map((rule) => ({ key: String(rule.title ?? rule.field), value: shown(rule, variables[String(rule.field)]) }));
}

export function definitionView(store: BpmStore, definition: DefinitionRow): Json {
  const category = store.state.console.mustTable('/bpm/category').find((c) => c.code === definition.category);
  return {
    ...definition,
    simpleModel: definition.simpleModel === null || definition.simpleModel === undefined ? null : JSON.stringify(definition.simpleModel),
    categoryName: category?.name ?? null,
    startUsers: (definition.startUserIds ?? []).map((id) => store.user(id)).filter(Boolean),
  };
}

export function instanceView(engine: BpmEngine, instance: InstanceRow): Json {
  const store = engine.store;
  const definition = engine.definitionOf(instance);
  const running = store.tasksOf(instance.id).filter((t) => t.status === TASK_STATUS.RUNNING);
  const category = store.state.console.mustTable('/bpm/category').find((c) => c.code === instance.category);
  return {
    id: instance.id,
    name: instance.name,
    summary: summaryOf(definition, instance.variables),
    category: instance.category,
    categoryName: category?.name ?? null,
    status: instance.status,
    businessKey: instance.businessKey,
    startUser: store.user(instance.startUserId),
    startTime: instance.startTime,
    endTime: instance.endTime,
    durationInMillis: instance.endTime === null ? null : instance.endTime - instance.startTime,
    tasks: running.map((t) => ({ id: t.id, name: t.name, assigneeUser: store.user(t.assigneeUserId) })),
    processDefinitionId: instance.processDefinitionId,
    processDefinition: {
      id: definition.id, key: definition.key, name: definition.name, version: definition.version,
      formType: definition.formType, formCustomViewPath: (definition as Json).formCustomViewPath ?? null,
    },
    formVariables: instance.variables,
    reason: instance.reason,
  };
}

export function taskView(engine: BpmEngine, task: TaskRow): Json {
  const store = engine.store;
  const instance = store.instance(task.processInstanceId);
  const definition = engine.definitionOf(instance);
  return {
    id: task.id,
    name: task.name,
    taskDefinitionKey: task.activityId,
    status: task.status,
    reason: task.reason,
    signPicUrl: task.signPicUrl,
    createTime: task.createTime,
    endTime: task.endTime,
    durationInMillis: task.endTime === null ? null : task.endTime - Number(task.createTime),
    assigneeUser: store.user(task.assigneeUserId),
    ownerUser: store.user(task.ownerUserId),
    parentTaskId: task.parentTaskId,
    formVariables: task.variables,
    processInstanceId: instance.id,
    processInstance: {
      id: instance.id, name: instance.name, summary: summaryOf(definition, instance.variables),
      startUser: store.user(instance.startUserId), startTime: instance.startTime, processDefinitionId: instance.processDefinitionId,
    },
  };
}

export function copyView(engine: BpmEngine, copy: CopyRow): Json {
  const store = engine.store;
  const instance = store.instance(copy.processInstanceId);
  return {
    id: copy.id,
    processInstanceId: copy.processInstanceId,
    processInstanceName: instance.name,
    summary: summaryOf(engine.definitionOf(instance), instance.variables),
    startUser: store.user(instance.startUserId),
    processInstanceStartTime: instance.startTime,
    activityId: copy.activityId,
    activityName: copy.activityName,
    createUser: store.user(copy.createUserId),
    reason: copy.reason,
    createTime: copy.createTime,
  };
}

/** A query parameter holding a JSON object (form values, report filters); empty: {}; anything else is refused. */
export function jsonParam(text: string | undefined, name: string): Record<string, unknown> {
  if (text === undefined || text.trim() === '') return {};
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    refuse(CONSOLE_CODES.invalid, `${name} 不是有效的 JSON`);
  }
  if (!value || typeof value !== 'object' || Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${name} 应为 JSON 对象`);
  return value as Record<string, unknown>;
}

const permissionsOf = (node: FlowNode | undefined) =>
  Object.fromEntries((node?.fieldsPermission ?? []).filter((f) => f.field).map((f) => [f.field, String(f.permission)]));

/** A node not reached yet: who its tasks would go to. */
function upcoming(engine: BpmEngine, node: FlowNode, ctx: CandidateContext): Json {
  const candidates = node.nodeType === NODE.END ? []
    : node.nodeType === NODE.START ? [ctx.startUserId]
      : candidatesOf(engine.store, node, ctx);
  return {
    id: node.id, name: node.name, nodeType: node.nodeType, status: TASK_STATUS.NOT_START,
    candidateStrategy: node.candidateStrategy ?? null,
    candidateUsers: candidates.map((id) => engine.store.user(id)).filter(Boolean),
    tasks: [],
  };
}

/** A task as a timeline node lists it. */
function nodeTask(engine: BpmEngine, task: TaskRow): Json {
  return {
    id: task.id, status: task.status, reason: task.reason, signPicUrl: task.signPicUrl,
    assigneeUser: engine.store.user(task.assigneeUserId), ownerUser: engine.store.user(task.ownerUserId),
  };
}

/** A task node's status from its tasks: running while any runs, else rejected, returned, cancelled or approved. */
function activationStatus(activation: Activation, tasks: TaskRow[]): number {
  if (activation.status !== undefined) return activation.status;
  if (tasks.some((t) => isOpenTask(t.status))) return TASK_STATUS.RUNNING;
  if (tasks.some((t) => t.status === TASK_STATUS.REJECT)) return TASK_STATUS.REJECT;
  if (tasks.some((t) => t.status === TASK_STATUS.RETURN)) return TASK_STATUS.RETURN;
  if (tasks.length > 0 && tasks.every((t) => t.status === TASK_STATUS.CANCEL)) return TASK_STATUS.CANCEL;
  return TASK_STATUS.APPROVE;
}

function passedNode(engine: BpmEngine, instance: InstanceRow, activation: Activation, tasks: TaskRow[]): Json {
  const store = engine.store;
  const own = tasks.filter((t) => t.activation === activation.seq);
  let shownTasks: Json[] = own.map((t) => nodeTask(engine, t));
  if (own.length === 0 && activation.userId !== undefined) {
    // The start and end entries show who started, rejected or cancelled, and why.
    shownTasks = [{
      id: `${activation.nodeType === NODE.START ? 'start' : 'end'}-${instance.id}`, status: activation.status,
      reason: activation.reason ?? null, signPicUrl: null, assigneeUser: store.user(activation.userId),
    }];
  }
  const waiting = [...(activation.queue ?? []), ...(activation.copyUserIds ?? [])];
  return {
    id: activation.nodeId, name: activation.name, nodeType: activation.nodeType,
    status: activationStatus(activation, own), startTime: activation.startTime, endTime: activation.endTime ?? null,
    candidateUsers: waiting.map((id) => store.user(id)).filter(Boolean), tasks: shownTasks,
  };
}

/** The signed-in user's task of an instance that the operation bar works on. */
function todoTaskOf(engine: BpmEngine, instance: InstanceRow, userId: number, taskId: number | undefined): TaskRow | undefined {
  const tasks = engine.store.tasksOf(instance.id);
  const open = (t: TaskRow) => t.status === TASK_STATUS.RUNNING
    || ((t.status === TASK_STATUS.WAIT || t.status === TASK_STATUS.APPROVING) && tasks.some((c) => c.parentTaskId === t.id && isOpenTask(c.status)));
  const mine = tasks.filter((t) => t.assigneeUserId === userId && open(t));
  return (taskId === undefined ? undefined : mine.find((t) => t.id === taskId)) ?? mine[0];
}

function todoTaskView(engine: BpmEngine, task: TaskRow, node: FlowNode | undefined, tasks: TaskRow[]): Json {
  const store = engine.store;
  return {
    id: task.id, name: task.name, status: task.status, nodeType: task.nodeType,
    reasonRequire: node?.reasonRequire ?? false, signEnable: node?.signEnable ?? false,
    buttonsSetting: buttonsOf(node) ?? null,
    children: tasks.filter((c) => c.parentTaskId === task.id && isOpenTask(c.status))
      .map((c) => ({ id: c.id, assigneeUser: store.user(c.assigneeUserId), ownerUser: store.user(c.ownerUserId) })),
  };
}

/** Index on the path of the node the instance stands at (its last entered node). */
function position(path: FlowNode[], instance: InstanceRow): number {
  for (let i = instance.trail.length - 1; i >= 0; i--) {
    const at = path.findIndex((n) => n.id === instance.trail[i]!.nodeId);
    if (at >= 0) return at;
  }
  return 0;
}

/** The approval detail of a process not yet started, for the form values given. */
export function previewDetail(engine: BpmEngine, userId: number, definition: DefinitionRow, variables: Record<string, unknown>): Json {
  const path = pathOf(definition, variables, userId);
  const ctx: CandidateContext = { startUserId: userId, variables, startUserSelectAssignees: {}, nextAssignees: {} };
  return {
    processDefinition: definitionView(engine.store, definition),
    activityNodes: path.map((node) => upcoming(engine, node, ctx)),
    formFieldsPermission: permissionsOf(path[0]),
    todoTask: null,
  };
}

/** The approval detail of an instance: past nodes, the nodes to come, the user's task and its field rights. */
export function instanceDetail(engine: BpmEngine, userId: number, instance: InstanceRow, taskId?: number, activityId?: string): Json {
  const definition = engine.definitionOf(instance);
  const tasks = engine.store.tasksOf(instance.id);
  const passed = instance.trail.map((activation) => passedNode(engine, instance, activation, tasks));
  let coming: Json[] = [];
  if (instance.status === INSTANCE_STATUS.RUNNING) {
    const path = engine.path(definition, instance);
    coming = path.slice(position(path, instance) + 1).map((node) => upcoming(engine, node, engine.candidateContext(instance)));
  }
  const todo = todoTaskOf(engine, instance, userId, taskId);
  const node = engine.node(definition, todo?.activityId ?? activityId ?? '');
  return {
    processInstance: instanceView(engine, instance),
    processDefinition: definitionView(engine.store, definition),
    activityNodes: [...passed, ...coming],
    formFieldsPermission: permissionsOf(node),
    todoTask: todo ? todoTaskView(engine, todo, node, tasks) : null,
  };
}

/** The approval nodes that follow a task for the given values (up to the next one that holds tasks). */
export function nextApprovalNodes(engine: BpmEngine, instance: InstanceRow, task: TaskRow, extra: Record<string, unknown>): Json[] {
  const variables = { ...instance.variables, ...extra };
  const path = engine.path(engine.definitionOf(instance), { ...instance, variables });
  const at = path.findIndex((n) => n.id === task.activityId);
  const out: Json[] = [];
  for (const node of path.slice(at + 1)) {
    if (node.nodeType === NODE.END) break;
    out.push(upcoming(engine, node, { ...engine.candidateContext(instance), variables }));
    if (isTaskNode(node)) break;
  }
  return out;
}

/** What an instance's diagram marks: its tasks and the node and flow ids passed, running and rejected. */
export function modelView(engine: BpmEngine, instance: InstanceRow): Json {
  const definition = engine.definitionOf(instance);
  const tasks = engine.store.tasksOf(instance.id);
  const path = engine.path(definition, instance);
  const ended = instance.status !== INSTANCE_STATUS.RUNNING;
  const last = ended && instance.status === INSTANCE_STATUS.APPROVE ? path.length - 1 : position(path, instance);
  const finished = new Set<string>();
  const flows = new Set<string>();
  const unfinished = new Set<string>();
  const rejected = new Set<string>();
  path.slice(1, last + 1).forEach((node) => {
    node.viaNodes.forEach((id) => finished.add(id));
    node.viaFlows.forEach((id) => flows.add(id));
  });
  for (const activation of instance.trail) {
    const status = activationStatus(activation, tasks.filter((t) => t.activation === activation.seq));
    if (activation.nodeType === NODE.END) {
      if (ended) finished.add(activation.nodeId);
    } else if (status === TASK_STATUS.RUNNING) unfinished.add(activation.nodeId);
    else if (status === TASK_STATUS.REJECT) rejected.add(activation.nodeId);
    else finished.add(activation.nodeId);
  }
  for (const id of unfinished) finished.delete(id);
  for (const id of rejected) finished.delete(id);
  return {
    bpmnXml: definition.bpmnXml,
    simpleModel: definition.simpleModel,
    tasks: tasks.map((t) => taskView(engine, t)),
    processInstance: instanceView(engine, instance),
    rejectedTaskActivityIds: [...rejected],
    unfinishedTaskActivityIds: [...unfinished],
    finishedTaskActivityIds: [...finished],
    finishedSequenceFlowActivityIds: [...flows],
  };
}

/** Whether an instance's form values match every filled `formFieldsParams` entry (texts contained). */
export function matchesFormFields(row: Row, params: Record<string, unknown>): boolean {
  const variables = (row.variables ?? {}) as Record<string, unknown>;
  return Object.entries(params).every(([field, wanted]) => {
    if (wanted === undefined || wanted === null || wanted === '') return true;
    const value = variables[field];
    return value !== undefined && value !== null && String(value as string).includes(String(wanted as string));
  });
}

// The process engine's state machine: starting an instance, entering nodes along the path
// (tasks by candidate strategy and approval method, copies, the end), and every operation on a
// running task. Each refusal is an envelope error with a text a person can act on.
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { candidatesOf, STRATEGY, type CandidateContext } from './candidates.js';
import { nodesOf, pathOf } from './design.js';
import { isTaskNode, NODE, type FlowNode } from './path.js';
import {
  BpmStore, INSTANCE_STATUS, TASK_STATUS, type Activation, type CopyRow, type DefinitionRow, type InstanceRow, type TaskRow,
} from './store.js';
import { COPIES, INSTANCES, TASKS } from './tables.js';

/** `ApproveMethodType`. */
export const APPROVE_METHOD = { RANDOM_ONE: 1, BY_RATIO: 2, ANY: 3, SEQUENTIAL: 4 } as const;
const REJECT_RETURN = 2;
/** `autoApprovalType`. */
const AUTO_APPROVAL = { ONCE: 1, CONSECUTIVE: 2 } as const;
const EMPTY_HANDLER = { APPROVE: 1, REJECT: 2, ASSIGN_USER: 3, ASSIGN_ADMIN: 4 } as const;
export const FIELD_WRITE = '2';

const ENDED_TASK = new Set<number>([TASK_STATUS.APPROVE, TASK_STATUS.REJECT, TASK_STATUS.CANCEL, TASK_STATUS.RETURN]);
const OPEN_TASK = new Set<number>([TASK_STATUS.RUNNING, TASK_STATUS.WAIT, TASK_STATUS.APPROVING]);

export interface StartInput {
  processDefinitionId?: number;
  /** Starts the active version of this key when no id is given. */
  processDefinitionKey?: string;
  startUserId: number;
  variables?: Record<string, unknown>;
  startUserSelectAssignees?: Record<string, number[]>;
  /** The business record a CUSTOM form's instance belongs to (the leave request's id). */
  businessKey?: string;
}

const blank = (text: unknown) => typeof text !== 'string' || text.trim() === '';

function requireReason(reason: unknown, message: string): string {
  if (blank(reason)) refuse(CONSOLE_CODES.invalid, message);
  return String(reason).trim();
}

/** A map of node id to user ids, as the start and approve bodies carry it. */
export function assigneeMap(value: unknown, what: string): Record<string, number[]> {
  if (value === undefined || value === null) return {};
  if (typeof value !== 'object' || Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${what}应为节点编号到用户编号列表的对象`);
  const out: Record<string, number[]> = {};
  for (const [node, ids] of Object.entries(value as Record<string, unknown>)) {
    if (!Array.isArray(ids) || ids.some((id) => !Number.isInteger(Number(id)))) refuse(CONSOLE_CODES.invalid, `${what}中节点 ${node} 的用户编号无效`);
    out[node] = (ids as unknown[]).map(Number);
  }
  return out;
}

export class BpmEngine {
  constructor(readonly store: BpmStore) {}

  static of(state: ServerState, now: () => number = Date.now): BpmEngine {
    return new BpmEngine(new BpmStore(state, now));
  }

  private now(): number {
    return this.store.now();
  }

  // ---- reading the design ----

  definitionOf(instance: InstanceRow): DefinitionRow {
    return this.store.definition(instance.processDefinitionId);
  }

  path(definition: DefinitionRow, instance: Pick<InstanceRow, 'variables' | 'startUserId'>): FlowNode[] {
    return pathOf(definition, instance.variables, instance.startUserId);
  }

  /** A node's settings by id, on or off the current path. */
  node(definition: DefinitionRow, nodeId: string): FlowNode | undefined {
    return nodesOf(definition).find((n) => n.id === nodeId);
  }

  candidateContext(instance: Pick<InstanceRow, 'startUserId' | 'variables' | 'startUserSelectAssignees' | 'nextAssignees'>): CandidateContext {
    return {
      startUserId: instance.startUserId, variables: instance.variables,
      startUserSelectAssignees: instance.startUserSelectAssignees, nextAssignees: instance.nextAssignees,
    };
  }

  /** Whether `userId` may start this definition: everybody when no users and departments are listed. */
  mayStart(definition: DefinitionRow, userId: number): boolean {
    const users = definition.startUserIds ?? [];
    const depts = definition.startDeptIds ?? [];
    if (users.length === 0 && depts.length === 0) return true;
    if (users.includes(userId)) return true;
    const deptId = this.store.state.console.mustTable('/system/user').find((u) => u.id === userId)?.deptId;
    return depts.map(Number).includes(Number(deptId));
  }

  // ---- starting ----

  startProcess(input: StartInput): number {
    const definition = this.startableDefinition(input);
    if (!this.mayStart(definition, input.startUserId)) refuse(CONSOLE_CODES.forbidden, `你不在流程「${definition.name}」的发起人范围内`);
    const given: unknown = input.variables ?? {};
    if (typeof given !== 'object' || given === null || Array.isArray(given)) refuse(CONSOLE_CODES.invalid, '表单的值 variables 应为对象');
    const variables = { ...(given as Record<string, unknown>) };
    // Callers pass request bodies on: the choices are checked here, once for all of them.
    const choices = assigneeMap(input.startUserSelectAssignees, '发起人自选的审批人');
    const path = pathOf(definition, variables, input.startUserId);
    for (const node of path.filter((n) => n.candidateStrategy === STRATEGY.START_USER_SELECT && isTaskNode(n))) {
      const chosen = choices[node.id] ?? [];
      if (chosen.length === 0) refuse(CONSOLE_CODES.invalid, `请选择${node.name}的候选人`);
      this.store.checkUsers(chosen, `${node.name}的候选人`);
    }
    const now = this.now();
    const start = path[0]!;
    const instance = this.store.insert<InstanceRow>(INSTANCES, {
      name: definition.name, processDefinitionId: definition.id, processDefinitionKey: definition.key, category: definition.category,
      status: INSTANCE_STATUS.RUNNING, startUserId: input.startUserId, startTime: now, endTime: null, variables,
      businessKey: input.businessKey ?? null, startUserSelectAssignees: choices, nextAssignees: {}, reason: null, createTime: now,
      trail: [{ seq: 1, nodeId: start.id, name: start.name, nodeType: NODE.START, startTime: now, endTime: now, status: TASK_STATUS.APPROVE, userId: input.startUserId }],
    });
    instance.name = this.title(definition, instance);
    this.enterAfter(instance, definition, start.id);
    return instance.id;
  }

  private startableDefinition(input: StartInput): DefinitionRow {
    let definition: DefinitionRow | undefined;
    if (input.processDefinitionId !== undefined) definition = this.store.definitions().find((d) => d.id === input.processDefinitionId);
    else if (input.processDefinitionKey) definition = this.activeByKey(input.processDefinitionKey);
    if (!definition) refuse(CONSOLE_CODES.notFound, `流程定义不存在（${input.processDefinitionId ?? input.processDefinitionKey ?? ''}）`);
    if (definition.suspensionState !== 1) refuse(CONSOLE_CODES.invalid, `流程定义「${definition.name}」处于挂起状态，不能发起`);
    return definition;
  }

  activeByKey(key: string): DefinitionRow | undefined {
    return this.store.definitions().filter((d) => d.key === key && d.suspensionState === 1).sort((a, b) => b.version - a.version)[0];
  }

  /** The instance's name: the definition's, or its title setting with the form fields filled in. */
  private title(definition: DefinitionRow, instance: InstanceRow): string {
    const setting = definition.titleSetting;
    if (!setting?.enable || blank(setting.title)) return definition.name;
    const special: Record<string, string> = {
      PROCESS_START_USER_ID: this.store.user(instance.startUserId)?.nickname ?? '',
      PROCESS_START_TIME: new Date(instance.startTime).toISOString().slice(0, 19).replace('T', ' '),
      PROCESS_DEFINITION_NAME: definition.name,
    };
    return setting.title.replace(/\{([^{}]+)\}/g, (_, field: string) => {
      const value = field in special ? special[field] : instance.variables[field];
      return value === undefined || value === null ? '' : String(value as string);
    });
  }

  // ---- moving along the path ----

  private activation(instance: InstanceRow, seq: number): Activation {
    const found = instance.trail.find((a) => a.seq === seq);
    if (!found) throw new Error(`activation ${seq} of instance ${instance.id} is missing`);
    return found;
  }

  private addActivation(instance: InstanceRow, node: FlowNode, more: Partial<Activation> = {}): Activation {
    const activation: Activation = { seq: instance.trail.length + 1, nodeId: node.id, name: node.name, nodeType: node.nodeType, startTime: this.now(), ...more };
    instance.trail.push(activation);
    return activation;
  }

  /** Enters the nodes after `nodeId` until one waits for people or the instance ends; saves the instance. */
  private enterAfter(instance: InstanceRow, definition: DefinitionRow, nodeId: string): void {
    const path = this.path(definition, instance);
    const at = path.findIndex((n) => n.id === nodeId);
    if (at < 0) refuse(CONSOLE_CODES.invalid, `表单的值改变了流程路径，节点「${nodeId}」已不在路径上`);
    for (const node of path.slice(at + 1)) {
      if (this.enter(instance, definition, node) !== 'pass') break;
    }
    this.store.save(INSTANCES, instance);
  }

  /** Enters one node: 'wait' when it holds tasks, 'pass' when it is done at once, 'ended' at the end. */
  private enter(instance: InstanceRow, definition: DefinitionRow, node: FlowNode): 'wait' | 'pass' | 'ended' {
    const now = this.now();
    if (node.nodeType === NODE.END) {
      this.finish(instance, INSTANCE_STATUS.APPROVE, null, undefined, node);
      return 'ended';
    }
    if (node.nodeType === NODE.START) {
      // Returned to the starter, who submits again.
      const activation = this.addActivation(instance, node);
      this.createTask(instance, node, activation, instance.startUserId);
      return 'wait';
    }
    const candidates = candidatesOf(this.store, node, this.candidateContext(instance));
    if (node.nodeType === NODE.COPY) {
      this.addActivation(instance, node, { endTime: now, status: TASK_STATUS.APPROVE, copyUserIds: candidates });
      for (const userId of candidates) this.addCopy(instance, node, userId, null, '');
      return 'pass';
    }
    if (!isTaskNode(node)) return 'pass';
    if (node.approveType === 2) {
      this.addActivation(instance, node, { endTime: now, status: TASK_STATUS.APPROVE, reason: '自动通过' });
      return 'pass';
    }
    if (node.approveType === 3) {
      this.addActivation(instance, node, { endTime: now, status: TASK_STATUS.REJECT, reason: '自动拒绝' });
      this.finish(instance, INSTANCE_STATUS.REJECT, '自动拒绝');
      return 'ended';
    }
    let users = candidates;
    if (users.length === 0) {
      const handler = node.assignEmptyHandler?.type ?? EMPTY_HANDLER.APPROVE;
      if (handler === EMPTY_HANDLER.REJECT) {
        this.addActivation(instance, node, { endTime: now, status: TASK_STATUS.REJECT, reason: '审批人为空，自动拒绝' });
        this.finish(instance, INSTANCE_STATUS.REJECT, '审批人为空，自动拒绝');
        return 'ended';
      }
      if (handler === EMPTY_HANDLER.ASSIGN_USER) users = (node.assignEmptyHandler?.userIds ?? []).filter((id) => this.store.userExists(id));
      if (handler === EMPTY_HANDLER.ASSIGN_ADMIN) users = (definition.managerUserIds ?? []).filter((id) => this.store.userExists(id));
      if (users.length === 0) {
        this.addActivation(instance, node, { endTime: now, status: TASK_STATUS.APPROVE, reason: '审批人为空，自动通过' });
        return 'pass';
      }
    }
    if (this.approvedBefore(instance, users, Number(definition.autoApprovalType ?? 0))) {
      this.addActivation(instance, node, { endTime: now, status: TASK_STATUS.APPROVE, reason: '审批人重复，自动通过', repeatedBy: users });
      return 'pass';
    }
    const method = node.approveMethod ?? APPROVE_METHOD.SEQUENTIAL;
    const together = method === APPROVE_METHOD.ANY || method === APPROVE_METHOD.BY_RATIO;
    const first = together ? users : users.slice(0, 1);
    const activation = this.addActivation(instance, node, {
      candidates: users, queue: method === APPROVE_METHOD.SEQUENTIAL ? users.slice(1) : [],
    });
    for (const userId of first) this.createTask(instance, node, activation, userId);
    return 'wait';
  }

  /**
   * Automatic approval of repeated approvers: 1 when every candidate approved an earlier node of
   * the instance, 2 when they all approved the last node that had approvers (copies do not count).
   */
  private approvedBefore(instance: InstanceRow, users: number[], dedupe: number): boolean {
    if (dedupe !== AUTO_APPROVAL.ONCE && dedupe !== AUTO_APPROVAL.CONSECUTIVE) return false;
    const tasks = this.store.tasksOf(instance.id);
    const approversOf = (activation: Activation): number[] => activation.repeatedBy
      ?? tasks.filter((t) => t.activation === activation.seq && t.parentTaskId === null && t.status === TASK_STATUS.APPROVE).map((t) => t.assigneeUserId);
    const passed = instance.trail.filter((a) => isTaskNode(a));
    const scope = dedupe === AUTO_APPROVAL.ONCE ? passed : passed.slice(-1);
    const approvers = new Set(scope.flatMap(approversOf));
    return users.every((id) => approvers.has(id));
  }

  private createTask(instance: InstanceRow, node: FlowNode, activation: Activation, userId: number, more: Partial<TaskRow> = {}): TaskRow {
    return this.store.insert<TaskRow>(TASKS, {
      processInstanceId: instance.id, processDefinitionKey: instance.processDefinitionKey, category: instance.category,
      name: node.name, activityId: node.id, activation: activation.seq, nodeType: node.nodeType, assigneeUserId: userId,
      ownerUserId: null, status: TASK_STATUS.RUNNING, reason: null, signPicUrl: null, endTime: null, parentTaskId: null,
      signType: null, variables: null, ...more,
    });
  }

  private addCopy(instance: InstanceRow, node: Pick<FlowNode, 'id' | 'name'>, userId: number, createUserId: number | null, reason: string): void {
    this.store.insert<CopyRow>(COPIES, {
      processInstanceId: instance.id, processInstanceName: instance.name, activityId: node.id, activityName: node.name,
      userId, createUserId, reason,
    });
  }

  private endTask(task: TaskRow, status: number, reason?: string | null): void {
    task.status = status;
    task.endTime = this.now();
    if (reason !== undefined) task.reason = reason;
    this.store.save(TASKS, task);
  }

  /** Ends the instance: open tasks are cancelled and the end node records how and why. */
  private finish(instance: InstanceRow, status: number, reason: string | null, userId?: number, endNode?: FlowNode): void {
    const now = this.now();
    for (const task of this.store.tasksOf(instance.id).filter((t) => OPEN_TASK.has(t.status))) this.endTask(task, TASK_STATUS.CANCEL);
    for (const activation of instance.trail) activation.endTime ??= now;
    const end = endNode ?? this.path(this.definitionOf(instance), instance).find((n) => n.nodeType === NODE.END);
    instance.status = status;
    instance.endTime = now;
    instance.reason = reason;
    this.addActivation(instance, end ?? { id: 'EndEvent', name: '结束', nodeType: NODE.END, viaNodes: [], viaFlows: [] }, {
      endTime: now, status, reason: reason ?? undefined, userId,
    });
    this.store.save(INSTANCES, instance);
  }

  // ---- operations ----

  /** The signed-in user's task `id`, which must still be running. */
  private runningTask(userId: number, id: unknown): { task: TaskRow; instance: InstanceRow; definition: DefinitionRow; node: FlowNode } {
    const taskId = Number(id);
    if (!Number.isInteger(taskId)) refuse(CONSOLE_CODES.invalid, `任务编号无效：${String(id)}`);
    const task = this.store.table(TASKS).find((t) => t.id === taskId) as TaskRow | undefined;
    if (!task) refuse(CONSOLE_CODES.notFound, `任务不存在（编号 ${taskId}）`);
    if (task.status !== TASK_STATUS.RUNNING) refuse(CONSOLE_CODES.invalid, `任务「${task.name}」已不在审批中，不能再操作`);
    if (task.assigneeUserId !== userId) refuse(CONSOLE_CODES.forbidden, `任务「${task.name}」的审批人不是你`);
    const instance = this.store.instance(task.processInstanceId);
    if (instance.status !== INSTANCE_STATUS.RUNNING) refuse(CONSOLE_CODES.invalid, '流程实例已结束，不能再操作');
    const definition = this.definitionOf(instance);
    const node = this.node(definition, task.activityId);
    if (!node) refuse(CONSOLE_CODES.invalid, `流程中找不到任务的节点「${task.activityId}」`);
    return { task, instance, definition, node };
  }

  approve(userId: number, body: Record<string, unknown>): void {
    const { task, instance, definition, node } = this.runningTask(userId, body.id);
    const reason = typeof body.reason === 'string' ? body.reason.trim() : '';
    const variables = this.writableValues(node, body.variables);
    if (node.nodeType === NODE.START) {
      // Returned to the starter: the form as corrected goes on from the start.
      Object.assign(instance.variables, variables);
      this.endTask(task, TASK_STATUS.APPROVE, reason);
      this.activation(instance, task.activation).endTime = this.now();
      this.enterAfter(instance, definition, node.id);
      return;
    }
    if (node.reasonRequire && !reason) refuse(CONSOLE_CODES.invalid, `${node.nodeType === NODE.TRANSACTOR ? '办理' : '审批'}意见不能为空`);
    const signPicUrl = typeof body.signPicUrl === 'string' ? body.signPicUrl.trim() : '';
    if (node.signEnable && !signPicUrl) refuse(CONSOLE_CODES.invalid, '签名不能为空');
    const nextAssignees = assigneeMap(body.nextAssignees, '下一个节点的审批人');
    for (const [nodeId, ids] of Object.entries(nextAssignees)) this.store.checkUsers(ids, `节点 ${nodeId} 的审批人`);

    if (task.ownerUserId !== null && task.delegated === true) {
      // A delegate's approval hands the task back to its owner, who decides.
      task.assigneeUserId = task.ownerUserId;
      task.delegated = false;
      task.reason = reason;
      this.store.save(TASKS, task);
      return;
    }
    Object.assign(instance.variables, variables);
    Object.assign(instance.nextAssignees, nextAssignees);
    if (task.parentTaskId === null && this.completesNode(instance, task, node)) this.checkNextChoice(instance, definition, node);
    task.signPicUrl = signPicUrl || null;
    task.variables = Object.keys(variables).length > 0 ? variables : null;
    this.endTask(task, TASK_STATUS.APPROVE, reason);
    this.store.save(INSTANCES, instance);
    if (task.parentTaskId !== null) this.settleParent(instance, definition, this.store.task(task.parentTaskId));
    else this.afterApproval(instance, definition, node, task);
  }

  /** The approver may change only the fields the node lets them write. */
  private writableValues(node: FlowNode, value: unknown): Record<string, unknown> {
    if (value === undefined || value === null) return {};
    if (typeof value !== 'object' || Array.isArray(value)) refuse(CONSOLE_CODES.invalid, '表单的值应为对象');
    const writable = new Set((node.fieldsPermission ?? []).filter((f) => f.permission === FIELD_WRITE).map((f) => f.field));
    const refused = Object.keys(value as object).filter((field) => !writable.has(field));
    if (refused.length > 0) refuse(CONSOLE_CODES.invalid, `当前节点不能修改表单字段：${refused.join('、')}`);
    return { ...(value as Record<string, unknown>) };
  }

  /** Whether approving `task` now completes its node (before anything changes). */
  private completesNode(instance: InstanceRow, task: TaskRow, node: FlowNode): boolean {
    const activation = this.activation(instance, task.activation);
    const method = node.approveMethod ?? APPROVE_METHOD.SEQUENTIAL;
    if (method === APPROVE_METHOD.SEQUENTIAL) return (activation.queue ?? []).length === 0;
    if (method === APPROVE_METHOD.BY_RATIO) return this.ratioReached(instance, task.activation, node, 1);
    return true;
  }

  private ratioReached(instance: InstanceRow, seq: number, node: FlowNode, extra: number): boolean {
    const activation = this.activation(instance, seq);
    const approved = this.topTasks(instance, seq).filter((t) => t.status === TASK_STATUS.APPROVE).length + extra;
    return approved * 100 >= (node.approveRatio ?? 100) * (activation.candidates?.length ?? 1);
  }

  private topTasks(instance: InstanceRow, seq: number): TaskRow[] {
    return this.store.tasksOf(instance.id).filter((t) => t.activation === seq && t.parentTaskId === null);
  }

  /** The next approval node lets this approver choose its people: a choice must be there. */
  private checkNextChoice(instance: InstanceRow, definition: DefinitionRow, node: FlowNode): void {
    const path = this.path(definition, instance);
    const next = path.slice(path.findIndex((n) => n.id === node.id) + 1).find((n) => isTaskNode(n) || n.nodeType === NODE.END);
    if (next && next.candidateStrategy === STRATEGY.APPROVE_USER_SELECT && (instance.nextAssignees[next.id] ?? []).length === 0) {
      refuse(CONSOLE_CODES.invalid, `下一个节点「${next.name}」的审批人不能为空`);
    }
  }

  /** After one approval: the next sequential approver, or the node done and the path continued. */
  private afterApproval(instance: InstanceRow, definition: DefinitionRow, node: FlowNode, task: TaskRow): void {
    const activation = this.activation(instance, task.activation);
    const method = node.approveMethod ?? APPROVE_METHOD.SEQUENTIAL;
    const open = this.topTasks(instance, task.activation).filter((t) => OPEN_TASK.has(t.status));
    if (method === APPROVE_METHOD.SEQUENTIAL && (activation.queue ?? []).length > 0) {
      const [nextUser, ...rest] = activation.queue!;
      activation.queue = rest;
      this.createTask(instance, node, activation, nextUser!);
      this.store.save(INSTANCES, instance);
      return;
    }
    const done = method === APPROVE_METHOD.BY_RATIO ? this.ratioReached(instance, task.activation, node, 0) || open.length === 0
      : method === APPROVE_METHOD.SEQUENTIAL || method === APPROVE_METHOD.RANDOM_ONE ? open.length === 0 : true;
    if (!done) {
      this.store.save(INSTANCES, instance);
      return;
    }
    for (const other of open) this.endTask(other, TASK_STATUS.CANCEL);
    activation.endTime = this.now();
    this.enterAfter(instance, definition, node.id);
  }

  /** A task whose added signers are all done runs again (before) or counts as approved (after). */
  private settleParent(instance: InstanceRow, definition: DefinitionRow, parent: TaskRow): void {
    const children = this.store.tasksOf(instance.id).filter((t) => t.parentTaskId === parent.id);
    if (children.some((c) => OPEN_TASK.has(c.status))) return;
    if (parent.status === TASK_STATUS.WAIT) {
      parent.status = TASK_STATUS.RUNNING;
      this.store.save(TASKS, parent);
    } else if (parent.status === TASK_STATUS.APPROVING) {
      this.endTask(parent, TASK_STATUS.APPROVE);
      const node = this.node(definition, parent.activityId);
      if (node) this.afterApproval(instance, definition, node, parent);
    }
  }

  reject(userId: number, body: Record<string, unknown>): void {
    const { task, instance, definition, node } = this.runningTask(userId, body.id);
    const reason = node.reasonRequire ? requireReason(body.reason, '审批意见不能为空') : String(body.reason ?? '').trim();
    const handler = node.rejectHandler;
    if (handler?.type === REJECT_RETURN && handler.returnNodeId) {
      this.moveTo(instance, definition, task, handler.returnNodeId, reason, TASK_STATUS.RETURN);
      return;
    }
    this.endTask(task, TASK_STATUS.REJECT, reason);
    this.finish(instance, INSTANCE_STATUS.REJECT, reason, userId);
  }

  /** The nodes before the task's node that were approved: where it may be returned to. */
  returnTargets(task: TaskRow): Array<{ taskDefinitionKey: string; name: string }> {
    const instance = this.store.instance(task.processInstanceId);
    const path = this.path(this.definitionOf(instance), instance);
    const at = path.findIndex((n) => n.id === task.activityId);
    const approved = new Set(this.store.tasksOf(instance.id).filter((t) => t.status === TASK_STATUS.APPROVE && t.parentTaskId === null).map((t) => t.activityId));
    return path.slice(0, Math.max(at, 0)).filter((n) => isTaskNode(n) && approved.has(n.id)).map((n) => ({ taskDefinitionKey: n.id, name: n.name }));
  }

  returnTask(userId: number, body: Record<string, unknown>): void {
    const { task, instance, definition } = this.runningTask(userId, body.id);
    const target = String(body.targetTaskDefinitionKey ?? '');
    if (!target) refuse(CONSOLE_CODES.invalid, '退回节点不能为空');
    const reason = requireReason(body.reason, '退回理由不能为空');
    if (!this.returnTargets(task).some((t) => t.taskDefinitionKey === target)) refuse(CONSOLE_CODES.invalid, `节点「${target}」不是可退回的节点`);
    this.moveTo(instance, definition, task, target, reason, TASK_STATUS.RETURN);
  }

  /** Leaves the task's node for an earlier one: the task ends as `status`, every other open task is cancelled. */
  private moveTo(instance: InstanceRow, definition: DefinitionRow, task: TaskRow, targetId: string, reason: string, status: number): void {
    const path = this.path(definition, instance);
    const target = path.find((n) => n.id === targetId);
    if (!target) refuse(CONSOLE_CODES.invalid, `节点「${targetId}」不在流程路径上`);
    this.endTask(task, status, reason);
    for (const other of this.store.tasksOf(instance.id).filter((t) => OPEN_TASK.has(t.status))) this.endTask(other, TASK_STATUS.CANCEL);
    for (const activation of instance.trail) activation.endTime ??= this.now();
    const outcome = this.enter(instance, definition, target);
    if (outcome === 'pass') this.enterAfter(instance, definition, target.id);
    else this.store.save(INSTANCES, instance);
  }

  /** Hands the task to another user: for good (transfer), or to approve on the holder's behalf (delegate). */
  transfer(userId: number, body: Record<string, unknown>): void {
    this.handOver(userId, body, body.assigneeUserId, '新审批人', false);
  }

  delegate(userId: number, body: Record<string, unknown>): void {
    this.handOver(userId, body, body.delegateUserId, '接收人', true);
  }

  private handOver(userId: number, body: Record<string, unknown>, toUser: unknown, what: string, delegated: boolean): void {
    const { task } = this.runningTask(userId, body.id);
    const to = this.otherUser(userId, toUser, what);
    task.reason = requireReason(body.reason, '审批意见不能为空');
    task.ownerUserId = userId;
    task.assigneeUserId = to;
    task.delegated = delegated;
    this.store.save(TASKS, task);
  }

  private otherUser(userId: number, value: unknown, what: string): number {
    const id = Number(value);
    if (value === undefined || value === null || value === '' || !Number.isInteger(id)) refuse(CONSOLE_CODES.invalid, `${what}不能为空`);
    this.store.checkUsers([id], what);
    if (id === userId) refuse(CONSOLE_CODES.invalid, `${what}不能是自己`);
    return id;
  }

  createSign(userId: number, body: Record<string, unknown>): void {
    const { task, instance, node } = this.runningTask(userId, body.id);
    const type = body.type;
    if (type !== 'before' && type !== 'after') refuse(CONSOLE_CODES.invalid, '加签类型应为 before 或 after');
    const ids = Array.isArray(body.userIds) ? [...new Set(body.userIds.map(Number))] : [];
    if (ids.length === 0 || ids.some((id) => !Number.isInteger(id))) refuse(CONSOLE_CODES.invalid, '加签处理人不能为空');
    this.store.checkUsers(ids, '加签处理人');
    if (ids.includes(userId)) refuse(CONSOLE_CODES.invalid, '加签处理人不能是自己');
    const reason = requireReason(body.reason, '审批意见不能为空');
    const activation = this.activation(instance, task.activation);
    for (const id of ids) this.createTask(instance, node, activation, id, { parentTaskId: task.id, signType: type, ownerUserId: userId });
    task.status = type === 'before' ? TASK_STATUS.WAIT : TASK_STATUS.APPROVING;
    task.reason = reason;
    this.store.save(TASKS, task);
  }

  deleteSign(userId: number, body: Record<string, unknown>): void {
    const childId = Number(body.id);
    const child = this.store.table(TASKS).find((t) => t.id === childId) as TaskRow | undefined;
    if (!child || child.parentTaskId === null) refuse(CONSOLE_CODES.notFound, `加签任务不存在（编号 ${String(body.id)}）`);
    if (!OPEN_TASK.has(child.status)) refuse(CONSOLE_CODES.invalid, `加签任务「${child.name}」已处理，不能减签`);
    const parent = this.store.task(child.parentTaskId);
    if (parent.assigneeUserId !== userId) refuse(CONSOLE_CODES.forbidden, '只有加签的人可以减签');
    const reason = requireReason(body.reason, '审批意见不能为空');
    const instance = this.store.instance(child.processInstanceId);
    if (instance.status !== INSTANCE_STATUS.RUNNING) refuse(CONSOLE_CODES.invalid, '流程实例已结束，不能再操作');
    this.endTask(child, TASK_STATUS.CANCEL, reason);
    this.settleParent(instance, this.definitionOf(instance), parent);
  }

  copy(userId: number, body: Record<string, unknown>): void {
    const { task, instance } = this.runningTask(userId, body.id);
    const ids = Array.isArray(body.copyUserIds) ? [...new Set(body.copyUserIds.map(Number))] : [];
    if (ids.length === 0 || ids.some((id) => !Number.isInteger(id))) refuse(CONSOLE_CODES.invalid, '抄送人不能为空');
    this.store.checkUsers(ids, '抄送人');
    const reason = typeof body.reason === 'string' ? body.reason.trim() : '';
    for (const id of ids) this.addCopy(instance, { id: task.activityId, name: task.name }, id, userId, reason);
  }

  /** Cancels a running instance: as its starter (`asAdmin` false) or as an administrator. */
  cancel(userId: number, body: Record<string, unknown>, asAdmin: boolean): void {
    const id = Number(body.id);
    const instance = this.store.table(INSTANCES).find((i) => i.id === id) as InstanceRow | undefined;
    if (!instance) refuse(CONSOLE_CODES.notFound, `流程实例不存在（编号 ${String(body.id)}）`);
    const reason = requireReason(body.reason, '取消原因不能为空');
    if (instance.status !== INSTANCE_STATUS.RUNNING) refuse(CONSOLE_CODES.invalid, '流程实例已结束，不能取消');
    if (!asAdmin) {
      if (instance.startUserId !== userId) refuse(CONSOLE_CODES.forbidden, '只有流程的发起人可以取消');
      const approved = this.store.tasksOf(instance.id).some((t) => t.status === TASK_STATUS.APPROVE && t.nodeType !== NODE.START);
      if (!this.definitionOf(instance).allowCancelRunningProcess && approved) {
        refuse(CONSOLE_CODES.invalid, '该流程不允许撤销审批中的申请：已有审批节点通过');
      }
    }
    this.finish(instance, INSTANCE_STATUS.CANCEL, reason, userId);
  }

  /** Removes every instance, task and copy of the given definitions. */
  clean(definitionIds: number[]): void {
    const ids = new Set(definitionIds);
    const gone = this.store.instances().filter((i) => ids.has(i.processDefinitionId)).map((i) => i.id);
    const goneSet = new Set(gone);
    const tasks = (this.store.table(TASKS).all() as TaskRow[]).filter((t) => goneSet.has(t.processInstanceId)).map((t) => t.id);
    const copies = this.store.copies().filter((c) => goneSet.has(c.processInstanceId)).map((c) => c.id);
    if (tasks.length > 0) this.store.table(TASKS).deleteMany(tasks);
    if (copies.length > 0) this.store.table(COPIES).deleteMany(copies);
    if (gone.length > 0) this.store.table(INSTANCES).deleteMany(gone);
  }
}

export const isEndedTask = (status: number) => ENDED_TASK.has(status);
export const isOpenTask = (status: number) => OPEN_TASK.has(status);

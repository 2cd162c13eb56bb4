// Typed access to the engine's tables and the users and departments the replies name.
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { ConsoleTable } from '../../table.js';
import type { Row } from '../../types.js';
import type { FlowNode } from './path.js';
import { COPIES, DEFINITIONS, INSTANCES, TASKS } from './tables.js';

/** `BpmProcessInstanceStatus`. */
export const INSTANCE_STATUS = { RUNNING: 1, APPROVE: 2, REJECT: 3, CANCEL: 4 } as const;
/** `TaskStatusEnum`. */
export const TASK_STATUS = { NOT_START: -1, WAIT: 0, RUNNING: 1, APPROVE: 2, REJECT: 3, CANCEL: 4, RETURN: 5, APPROVING: 7 } as const;

export interface DefinitionRow extends Row {
  key: string;
  name: string;
  category: string;
  modelId: number;
  modelType: number;
  version: number;
  deploymentTime: number;
  suspensionState: number;
  formType: number;
  formId: number | null;
  formName: string | null;
  formConf: string | null;
  formFields: string[];
  bpmnXml: string | null;
  simpleModel: unknown;
  startUserIds: number[];
  startDeptIds: number[];
  managerUserIds: number[];
  visible: boolean;
  allowCancelRunningProcess: boolean;
  /** 0 none, 1 an approver approves once per instance, 2 only consecutive nodes of the same approver pass. */
  autoApprovalType?: number | null;
  titleSetting?: { enable: boolean; title: string } | null;
  summarySetting?: { enable: boolean; summary: string[] } | null;
}

/** One entering of a node by an instance, in order: what the timeline lists. */
export interface Activation {
  seq: number;
  nodeId: string;
  name: string;
  nodeType: number;
  startTime: number;
  endTime?: number;
  /** Fixed for nodes without tasks (start, copy, end); task nodes take theirs from their tasks. */
  status?: number;
  reason?: string;
  /** Start and end entries: who started, cancelled, rejected. */
  userId?: number;
  copyUserIds?: number[];
  /** Sequential approval: the candidates still to come. */
  queue?: number[];
  /** Passed automatically because these approvers had approved before. */
  repeatedBy?: number[];
  /** All candidates the node had when entered (ratio approval). */
  candidates?: number[];
}

export interface InstanceRow extends Row {
  name: string;
  processDefinitionId: number;
  processDefinitionKey: string;
  category: string;
  status: number;
  startUserId: number;
  startTime: number;
  endTime: number | null;
  variables: Record<string, unknown>;
  businessKey: string | null;
  startUserSelectAssignees: Record<string, number[]>;
  nextAssignees: Record<string, number[]>;
  trail: Activation[];
  reason: string | null;
}

export interface TaskRow extends Row {
  processInstanceId: number;
  processDefinitionKey: string;
  category: string;
  name: string;
  activityId: string;
  activation: number;
  nodeType: number;
  assigneeUserId: number;
  ownerUserId: number | null;
  status: number;
  reason: string | null;
  signPicUrl: string | null;
  endTime: number | null;
  parentTaskId: number | null;
  signType: 'before' | 'after' | null;
  variables: Record<string, unknown> | null;
  /** Delegated: the assignee approves on the owner's behalf and hands the task back. */
  delegated?: boolean;
}

export interface CopyRow extends Row {
  processInstanceId: number;
  processInstanceName: string;
  activityId: string;
  activityName: string;
  userId: number;
  createUserId: number | null;
  reason: string;
}

export interface UserBrief {
  id: number;
  nickname: string;
  avatar: string;
  deptName: string;
}

/** The engine's tables of one room and its clock. */
export class BpmStore {
  constructor(readonly state: ServerState, readonly now: () => number = Date.now) {}

  table(prefix: string): ConsoleTable {
    return this.state.console.mustTable(prefix);
  }

  insert<T extends Row>(prefix: string, values: Omit<T, 'id' | 'createTime'> & { createTime?: number }): T {
    const table = this.table(prefix);
    const id = table.create({}, values.createTime ?? this.now());
    table.patch(id, values);
    return table.get(id) as T;
  }

  save<T extends Row>(prefix: string, row: T): void {
    this.table(prefix).patch(row.id, row);
  }

  definitions(): DefinitionRow[] {
    return this.table(DEFINITIONS).all() as DefinitionRow[];
  }

  definition(id: number): DefinitionRow {
    return this.table(DEFINITIONS).get(id) as DefinitionRow;
  }

  instance(id: number): InstanceRow {
    return this.table(INSTANCES).get(id) as InstanceRow;
  }

  instances(): InstanceRow[] {
    return this.table(INSTANCES).all() as InstanceRow[];
  }

  task(id: number): TaskRow {
    return this.table(TASKS).get(id) as TaskRow;
  }

  tasksOf(instanceId: number): TaskRow[] {
    return (this.table(TASKS).all() as TaskRow[]).filter((t) => t.processInstanceId === instanceId).sort((a, b) => a.id - b.id);
  }

  copies(): CopyRow[] {
    return this.table(COPIES).all() as CopyRow[];
  }

  userExists(id: number): boolean {
    return Boolean(this.state.console.mustTable('/system/user').find((u) => u.id === id));
  }

  /** Refuses ids that name no user. */
  checkUsers(ids: number[], what: string): void {
    const missing = ids.filter((id) => !this.userExists(id));
    if (missing.length > 0) refuse(CONSOLE_CODES.invalid, `${what}不存在（编号 ${missing.join(',')}）`);
  }

  user(id: number | null | undefined): UserBrief | undefined {
    if (id === null || id === undefined) return undefined;
    const user = this.state.console.mustTable('/system/user').find((u) => u.id === id);
    if (!user) return undefined;
    const dept = this.state.console.mustTable('/system/dept').find((d) => d.id === user.deptId);
    return { id, nickname: String(user.nickname ?? ''), avatar: String(user.avatar ?? ''), deptName: String(dept?.name ?? '') };
  }

  /** Enabled users matching `keep`, by id. */
  usersWhere(keep: (user: Row) => boolean): number[] {
    return this.state.console.mustTable('/system/user').all().filter((u) => String(u.status ?? 0) === '0' && keep(u)).map((u) => u.id);
  }
}

/** A node's button labels and switches by `OperationButtonType`. */
export function buttonsOf(node: FlowNode | undefined): Record<number, { displayName: string; enable: boolean }> | undefined {
  if (!node?.buttonsSetting) return undefined;
  return Object.fromEntries(node.buttonsSetting.map((b) => [b.id, { displayName: b.displayName, enable: b.enable }]));
}

// Approval of CRM records (contracts, receivables) through the workflow engine: a draft is
// submitted, which starts an instance of the record's business-form process (business key = the
// record's id, its view = the record's detail page); from then on the record's `auditStatus`
// follows that instance.
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { ConsoleTable } from '../../table.js';
import type { Row } from '../../types.js';
import { INSTANCE_STATUS, processInstanceStatus, startProcess, TASK_STATUS } from '../bpmEngine/index.js';
import { deploy } from '../bpmEngine/definitions.js';
import { BpmEngine } from '../bpmEngine/runtime.js';
import { ADMIN_ID, modelRecord, TEACHER_ID, type SampleModel } from '../bpmEngine/samples.js';

/** `CRM_AUDIT_STATUS`. */
export const AUDIT_STATUS = { DRAFT: 0, PROCESS: 10, APPROVE: 20, REJECT: 30, CANCEL: 40 } as const;

export const CONTRACT_PROCESS_KEY = 'crm-contract-audit';
export const RECEIVABLE_PROCESS_KEY = 'crm-receivable-audit';

/** The node of the single approval step of both processes. */
export const CRM_APPROVAL_NODE = 'Activity_crm_audit';

/** What a finished instance makes of the record. */
const STATUS_OF_INSTANCE: Record<number, number> = {
  [INSTANCE_STATUS.RUNNING]: AUDIT_STATUS.PROCESS,
  [INSTANCE_STATUS.APPROVE]: AUDIT_STATUS.APPROVE,
  [INSTANCE_STATUS.REJECT]: AUDIT_STATUS.REJECT,
  [INSTANCE_STATUS.CANCEL]: AUDIT_STATUS.CANCEL,
};

/** One approval step that either the administrator or the teacher may decide (the sample school's sales managers). */
function approvalTree(name: string): unknown {
  const buttons = ['通过', '拒绝', '转办', '委派', '加签', '退回'].map((displayName, i) => ({ id: i + 1, displayName, enable: true }));
  return {
    id: 'StartUserNode', name: '发起人', type: 10, showText: '已设置',
    buttonsSetting: buttons.map((b) => (b.id === 1 ? { ...b, displayName: '提交' } : { ...b, enable: false })),
    childNode: {
      id: CRM_APPROVAL_NODE, name, type: 11, showText: '指定成员：系统管理员,陈老师', candidateStrategy: 30,
      candidateParam: `${ADMIN_ID},${TEACHER_ID}`, approveType: 1, approveMethod: 3, rejectHandler: { type: 1 },
      assignEmptyHandler: { type: 1 }, assignStartUserHandlerType: 1, buttonsSetting: buttons, signEnable: false, reasonRequire: false,
      childNode: { id: 'EndEvent', name: '结束', type: 1 },
    },
  };
}

/** The two business-form processes; their view is the record's detail page. */
export const CRM_APPROVAL_MODELS: SampleModel[] = [
  {
    key: CONTRACT_PROCESS_KEY, name: '合同审批', category: 'oa', description: 'CRM 合同提交审核后的审批',
    type: 20, form: { create: '/crm/contract', view: 'crm/contract/detail/index.vue' },
    design: { simpleModel: approvalTree('合同审批') }, managerUserIds: [ADMIN_ID],
  },
  {
    key: RECEIVABLE_PROCESS_KEY, name: '回款审批', category: 'oa', description: 'CRM 回款提交审核后的审批',
    type: 20, form: { create: '/crm/receivable', view: 'crm/receivable/detail/index.vue' },
    design: { simpleModel: approvalTree('回款审批') }, managerUserIds: [ADMIN_ID],
  },
];

/** Creates and deploys the two models once per room; they are started by submitting, never from the start page. */
export function seedCrmApprovalModels(state: ServerState): void {
  const models = state.console.mustTable('/bpm/model');
  const engine = BpmEngine.of(state);
  for (const sample of CRM_APPROVAL_MODELS) {
    if (models.find((m) => m.key === sample.key)) continue;
    const modelId = models.create({ ...modelRecord(state, sample), visible: false });
    deploy(engine.store, modelId, ADMIN_ID);
  }
}

/** The record's status as its instance has it now (the stored one when it has no instance or the instance is gone). */
export function auditStatusOf(state: ServerState, row: Row): number {
  const stored = Number(row.auditStatus ?? AUDIT_STATUS.DRAFT);
  if (stored !== AUDIT_STATUS.PROCESS) return stored;
  const instanceId = Number(row.processInstanceId);
  const status = Number.isInteger(instanceId) ? processInstanceStatus(state, instanceId) : undefined;
  return status === undefined ? stored : (STATUS_OF_INSTANCE[status] ?? stored);
}

/** Brings every record awaiting approval up to its instance, so that filters and counts read the current status. */
export function settleAudits(state: ServerState, table: ConsoleTable | undefined): void {
  if (!table) return;
  for (const row of table.all()) {
    if (Number(row.auditStatus) !== AUDIT_STATUS.PROCESS) continue;
    const status = auditStatusOf(state, row);
    if (status !== AUDIT_STATUS.PROCESS) table.patch(row.id, { auditStatus: status });
  }
}

const nameOf = (row: Row) => String(row.name ?? row.no ?? row.id);

/**
 * Submits a draft for approval: starts an instance of `processKey` as `userId` and marks the record
 * awaiting approval. Any other status is refused, and a record whose process did not start stays a draft.
 */
export function submitForApproval(
  state: ServerState, table: ConsoleTable, recordId: number, processKey: string, by: { userId: number; noun: string },
): number {
  settleAudits(state, table);
  const record = table.get(recordId);
  if (Number(record.auditStatus ?? AUDIT_STATUS.DRAFT) !== AUDIT_STATUS.DRAFT) {
    refuse(CONSOLE_CODES.invalid, `${by.noun}【${nameOf(record)}】不是未提交状态，不能提交审核`);
  }
  const processInstanceId = startProcess(state, { processDefinitionKey: processKey, startUserId: by.userId, businessKey: String(record.id) });
  table.patch(record.id, { auditStatus: AUDIT_STATUS.PROCESS, processInstanceId, updateTime: Date.now() });
  return processInstanceId;
}

/** A record under approval or approved keeps what was approved: an update is refused. */
export function refuseLockedUpdate(state: ServerState, row: Row, noun: string): void {
  const status = auditStatusOf(state, row);
  if (status === AUDIT_STATUS.PROCESS) refuse(CONSOLE_CODES.invalid, `${noun}【${nameOf(row)}】正在审批中，不能修改`);
  if (status === AUDIT_STATUS.APPROVE) refuse(CONSOLE_CODES.invalid, `${noun}【${nameOf(row)}】已审核通过，不能修改`);
}

/** Decides the sample instance's approval step (seeding approved and rejected records). */
export function decideSample(state: ServerState, instanceId: number, userId: number, approve: boolean, reason: string): void {
  const engine = BpmEngine.of(state);
  const task = engine.store.tasksOf(instanceId).find((t) => t.assigneeUserId === userId && t.status === TASK_STATUS.RUNNING);
  if (!task) throw new Error(`sample instance ${instanceId} has no running task for user ${userId}`);
  if (approve) engine.approve(userId, { id: task.id, reason });
  else engine.reject(userId, { id: task.id, reason });
}

// Which operations the bar offers for a running task and an instance, under which names.
import {
  CandidateStrategy,
  FORM_TYPE_NORMAL,
  NodeType,
  OPERATION_BUTTON_NAME,
  OperationButtonType,
} from '@/components/SimpleProcessDesignerV2'
import { BpmProcessInstanceStatus } from '@/utils/constants'

/** Status of a task the signed-in user can still handle. */
export const TASK_STATUS_RUNNING = 1

/** A user as task records carry them. */
export interface TaskUser {
  id?: number
  nickname?: string | null
  deptName?: string | null
  avatar?: string | null
}

/** A task added by signing, as the running task lists it. */
export interface SignedTask {
  id: string | number
  assigneeUser?: TaskUser | null
  ownerUser?: TaskUser | null
}

/** The signed-in user's running task, as the approval detail gives it. */
export interface RunningTask {
  id: string | number
  status?: number
  nodeType?: number
  reasonRequire?: boolean
  signEnable?: boolean
  formId?: number | string | null
  formName?: string
  formConf?: string | null
  formFields?: string[] | null
  formVariables?: Record<string, unknown> | null
  buttonsSetting?: Partial<Record<number | string, { displayName?: string; enable?: boolean }>> | null
  children?: SignedTask[] | null
}

/** The task operations, in the bar's order. */
export const TASK_OPERATIONS: readonly OperationButtonType[] = [
  OperationButtonType.APPROVE,
  OperationButtonType.REJECT,
  OperationButtonType.COPY,
  OperationButtonType.TRANSFER,
  OperationButtonType.DELEGATE,
  OperationButtonType.ADD_SIGN,
  OperationButtonType.RETURN,
]

/** Whether the task is one its holder may still act on. */
export function isRunningTask(task: RunningTask | undefined | null): task is RunningTask {
  return !!task && task.status === TASK_STATUS_RUNNING
}

/** A button is on unless the node's settings switch it off. */
export function isButtonEnabled(task: RunningTask, type: OperationButtonType): boolean {
  return task.buttonsSetting?.[type]?.enable !== false
}

/** Whether the bar shows the operation's button for this task. */
export function showsOperation(task: RunningTask | undefined | null, type: OperationButtonType): boolean {
  return isRunningTask(task) && isButtonEnabled(task, type)
}

/** The node's name for the operation, else its default name. */
export function operationLabel(task: RunningTask | undefined | null, type: OperationButtonType): string {
  return task?.buttonsSetting?.[type]?.displayName || OPERATION_BUTTON_NAME[type]
}

/** What handling the node is called: a transactor node's work is "办理", any other's "审批". */
export function workNameOf(nodeType: number | undefined): string {
  return nodeType === NodeType.TRANSACTOR_NODE ? '办理' : '审批'
}

/**
 * Remove sign is offered whenever the user's task has tasks added by signing: adding signers
 * leaves it waiting or approving, no longer running, and the signers must still be removable.
 */
export function showsRemoveSign(task: RunningTask | undefined | null): boolean {
  return (task?.children?.length ?? 0) > 0
}

/** The name a removable signer is listed by: the assignee, else the owner, with the department. */
export function signerLabel(task: SignedTask): string {
  const user = task.assigneeUser ?? task.ownerUser
  return `${user?.nickname ?? ''} ( 所属部门：${user?.deptName ?? ''} )`
}

/** An instance in one of these statuses has ended. */
export function isInstanceEnded(status: number | undefined): boolean {
  return (
    status === BpmProcessInstanceStatus.APPROVE ||
    status === BpmProcessInstanceStatus.REJECT ||
    status === BpmProcessInstanceStatus.CANCEL
  )
}

/** The parts of an instance the cancel and start-again rules read. */
export interface InstanceOwnership {
  status?: number
  startUser?: { id?: number } | null
}

function startedBy(instance: InstanceOwnership | undefined | null, userId: number | undefined): boolean {
  return userId !== undefined && instance?.startUser?.id === userId
}

/** The starter may cancel an instance that has not ended, with or without a running task. */
export function showsCancel(instance: InstanceOwnership | undefined | null, userId: number | undefined): boolean {
  return startedBy(instance, userId) && !isInstanceEnded(instance?.status)
}

/** The starter may start an ended instance of a NORMAL form again. */
export function showsStartAgain(
  instance: InstanceOwnership | undefined | null,
  formType: number | undefined,
  userId: number | undefined,
): boolean {
  return startedBy(instance, userId) && isInstanceEnded(instance?.status) && formType === FORM_TYPE_NORMAL
}

/** A node of the path ahead, as the next-nodes reply gives it. */
export interface NextNode {
  id: string
  name?: string
  candidateStrategy?: number
  candidateUsers?: unknown[] | null
  tasks?: unknown[] | null
}

/**
 * The nodes ahead whose approvers the approver picks now: those the starter was to choose but that
 * still have neither tasks nor candidates, and those where the approver always chooses.
 */
export function nodesNeedingApproverChoice<T extends NextNode>(nodes: readonly T[] | null | undefined): T[] {
  return (nodes ?? []).filter(
    (node) =>
      node.candidateStrategy === CandidateStrategy.APPROVE_USER_SELECT ||
      (node.candidateStrategy === CandidateStrategy.START_USER_SELECT &&
        !(node.tasks?.length ?? 0) &&
        !(node.candidateUsers?.length ?? 0)),
  )
}

/** The nodes among `nodes` that have no chosen user yet. */
export function nodesWithoutChoice(nodes: readonly NextNode[], chosen: Readonly<Record<string, readonly unknown[] | undefined>>): NextNode[] {
  return nodes.filter((node) => !(chosen[node.id]?.length ?? 0))
}

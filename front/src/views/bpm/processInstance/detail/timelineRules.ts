// How the approval timeline draws an activity node: its colours, icons, time and offers. Kept apart
// from the component so the start page, the detail page and the approval popover read one set of rules.
import type { ActivityNode, ActivityNodeTask, UserBrief } from '@/api/bpm/processInstance'
import { CandidateStrategy, NodeType } from '@/components/SimpleProcessDesignerV2'

/** Status of a task or an activity node on the approval path. */
export const TaskStatusEnum = {
  NOT_START: -1,
  WAIT: 0,
  RUNNING: 1,
  APPROVE: 2,
  REJECT: 3,
  CANCEL: 4,
  RETURN: 5,
  /** A task handed back to its owner after delegation: still being worked on. */
  DELEGATED_RUNNING: 6,
  APPROVING: 7,
} as const

/** A node of the approval path, a task on it and a user as the server reports them. */
export type { ActivityNode, ActivityNodeTask as ActivityTask, UserBrief as TimelineUser } from '@/api/bpm/processInstance'

const NOT_STARTED_COLOR = '#909398'
const NOT_STARTED_ICON = 'ep:clock'

const STATUS_COLORS: Readonly<Record<number, string>> = {
  [-1]: NOT_STARTED_COLOR,
  0: '#00b32a',
  1: '#448ef7',
  2: '#00b32a',
  3: '#f46b6c',
  4: '#cccccc',
  5: '#f46b6c',
  6: '#448ef7',
  7: '#00b32a',
}

// The not-started badge is a clock of the same set as the others (a name without a set draws nothing).
const STATUS_ICONS: Readonly<Record<number, string>> = {
  [-1]: NOT_STARTED_ICON,
  0: 'ep:loading',
  1: 'ep:loading',
  2: 'ep:circle-check-filled',
  3: 'fa-solid:times-circle',
  4: 'ep:delete-filled',
  5: 'ep:remove-filled',
  6: 'ep:loading',
  7: 'ep:circle-check-filled',
}

/** Colour of a status; an unknown one is drawn as not started. */
export function statusColor(status: number): string {
  return STATUS_COLORS[status] ?? NOT_STARTED_COLOR
}

/** Icon of a status badge; an unknown one is drawn as not started. */
export function statusIcon(status: number): string {
  return STATUS_ICONS[status] ?? NOT_STARTED_ICON
}

// White pictograms on the node's dot, by node type.
const NODE_PICTOGRAMS: Readonly<Partial<Record<number, string>>> = {
  [NodeType.END_EVENT_NODE]: 'ep:circle-check',
  [NodeType.START_USER_NODE]: 'ep:avatar',
  [NodeType.USER_TASK_NODE]: 'ep:stamp',
  [NodeType.TRANSACTOR_NODE]: 'ep:edit-pen',
  [NodeType.COPY_TASK_NODE]: 'ep:promotion',
  [NodeType.CONDITION_NODE]: 'ep:share',
  [NodeType.CONDITION_BRANCH_NODE]: 'ep:share',
  [NodeType.PARALLEL_BRANCH_NODE]: 'ep:operation',
  [NodeType.CHILD_PROCESS_NODE]: 'ep:files',
}

/** The node type's pictogram, or none for types without one. */
export function nodePictogram(nodeType: number): string | undefined {
  return NODE_PICTOGRAMS[nodeType]
}

const STATUS_ICON_NODE_TYPES: readonly number[] = [
  NodeType.START_USER_NODE,
  NodeType.USER_TASK_NODE,
  NodeType.TRANSACTOR_NODE,
  NodeType.CHILD_PROCESS_NODE,
  NodeType.END_EVENT_NODE,
]

/** Whether the node's dot carries the status badge (the component's `showStatusIcon` aside). */
export function showsNodeStatusIcon(node: Pick<ActivityNode, 'status' | 'nodeType'>): boolean {
  return node.status === TaskStatusEnum.NOT_START || STATUS_ICON_NODE_TYPES.includes(node.nodeType)
}

/** The time at the right of the title: none before the node starts; the start for the starter's node, else the end when known. */
export function nodeTime(node: Pick<ActivityNode, 'status' | 'nodeType' | 'startTime' | 'endTime'>): number | string | undefined {
  if (node.status === TaskStatusEnum.NOT_START) return undefined
  if (node.nodeType === NodeType.START_USER_NODE) return node.startTime ?? undefined
  return node.endTime ?? node.startTime ?? undefined
}

const USER_CHOICE_STRATEGIES: readonly number[] = [CandidateStrategy.START_USER_SELECT, CandidateStrategy.APPROVE_USER_SELECT]

/** A node nobody is set for yet whose approvers are chosen by the starter or the approver: it offers "添加用户". */
export function offersUserChoice(node: Pick<ActivityNode, 'tasks' | 'candidateUsers' | 'candidateStrategy'>): boolean {
  return (
    (node.tasks ?? []).length === 0 &&
    (node.candidateUsers ?? []).length === 0 &&
    node.candidateStrategy !== undefined &&
    USER_CHOICE_STRATEGIES.includes(node.candidateStrategy)
  )
}

const BADGED_TASK_STATUSES: readonly number[] = [
  TaskStatusEnum.NOT_START,
  TaskStatusEnum.WAIT,
  TaskStatusEnum.RUNNING,
  TaskStatusEnum.DELEGATED_RUNNING,
]

/** Whether a task's chip carries a small status badge: tasks not done yet. */
export function taskHasBadge(status: number): boolean {
  return BADGED_TASK_STATUSES.includes(status)
}

/** The user a task's chip names: its assignee, else its owner. */
export function taskUser(task: Pick<ActivityNodeTask, 'assigneeUser' | 'ownerUser'>): UserBrief | undefined {
  return task.assigneeUser ?? task.ownerUser ?? undefined
}

/** A task's reason is shown under user-task and end nodes. */
export function showsReason(nodeType: number): boolean {
  return nodeType === NodeType.USER_TASK_NODE || nodeType === NodeType.END_EVENT_NODE
}

/** A task's signature is shown under user-task nodes. */
export function showsSignature(nodeType: number): boolean {
  return nodeType === NodeType.USER_TASK_NODE
}

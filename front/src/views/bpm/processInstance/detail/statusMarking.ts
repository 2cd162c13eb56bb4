// Progress of an instance on its SIMPLE node tree: every node gets the `activityStatus` the simple
// viewer colours it by, from the id lists of the instance's model view.
import { NodeType, type SimpleFlowNode } from '@/components/SimpleProcessDesignerV2'
import type { ViewerProcessInstance, ViewerTask } from '@/components/SimpleProcessDesignerV2/src/context'
import { BpmProcessInstanceStatus } from '@/utils/constants'

/** The id lists of a model view that the marking reads. */
export interface ProgressIds {
  finishedTaskActivityIds?: readonly string[] | null
  unfinishedTaskActivityIds?: readonly string[] | null
  rejectedTaskActivityIds?: readonly string[] | null
  finishedSequenceFlowActivityIds?: readonly string[] | null
}

/** The parts of an instance's model view the simple viewer reads. */
export interface SimpleModelView extends ProgressIds {
  simpleModel?: SimpleFlowNode | string | null
  tasks?: ViewerTask[] | null
  processInstance?: ViewerProcessInstance | null
}

const { NOT_START, RUNNING, APPROVE, REJECT } = BpmProcessInstanceStatus

/** Nodes a person handles: rejected, running, approved or not yet reached. */
const HANDLED_NODES: ReadonlySet<NodeType> = new Set([
  NodeType.START_USER_NODE,
  NodeType.USER_TASK_NODE,
  NodeType.TRANSACTOR_NODE,
  NodeType.CHILD_PROCESS_NODE,
])

/** Nodes that only pass: approved once passed, else not reached. */
const PASSING_NODES: ReadonlySet<NodeType> = new Set([
  NodeType.COPY_TASK_NODE,
  NodeType.DELAY_TIMER_NODE,
  NodeType.TRIGGER_NODE,
  NodeType.CONDITION_BRANCH_NODE,
  NodeType.PARALLEL_BRANCH_NODE,
  NodeType.INCLUSIVE_BRANCH_NODE,
  NodeType.ROUTER_BRANCH_NODE,
])

function among(ids: readonly string[] | null | undefined, id: string): boolean {
  return ids?.includes(id) ?? false
}

/** The status one node shows; `instanceStatus` is what a finished end node takes. */
export function activityStatusOf(node: Pick<SimpleFlowNode, 'id' | 'type'>, view: ProgressIds, instanceStatus: number | undefined): number | undefined {
  const finished = among(view.finishedTaskActivityIds, node.id)
  if (node.type === NodeType.END_EVENT_NODE) return finished ? instanceStatus : NOT_START
  if (HANDLED_NODES.has(node.type)) {
    if (among(view.rejectedTaskActivityIds, node.id)) return REJECT
    if (among(view.unfinishedTaskActivityIds, node.id)) return RUNNING
    return finished ? APPROVE : NOT_START
  }
  if (PASSING_NODES.has(node.type)) return finished ? APPROVE : NOT_START
  if (node.type === NodeType.CONDITION_NODE) return among(view.finishedSequenceFlowActivityIds, node.id) ? APPROVE : NOT_START
  return NOT_START
}

/**
 * A copy of the tree with every node marked, walking from the root through `childNode` and every
 * branch's `conditionNodes`; the given tree is left as it is.
 */
export function markSimpleTree(node: SimpleFlowNode | undefined, view: ProgressIds, instanceStatus: number | undefined): SimpleFlowNode | undefined {
  if (!node) return undefined
  const marked: SimpleFlowNode = { ...node, activityStatus: activityStatusOf(node, view, instanceStatus) }
  if (node.childNode) marked.childNode = markSimpleTree(node.childNode, view, instanceStatus)
  if (node.conditionNodes) {
    marked.conditionNodes = node.conditionNodes.map((branch) => markSimpleTree(branch, view, instanceStatus) as SimpleFlowNode)
  }
  return marked
}

// Edits of the node tree, addressed by node id from the root. Nodes are changed in place, so a
// tree held by the model wizard sees every edit; a refused edit returns its message and changes
// nothing.
import { generateUUID } from '@/utils'

import {
  ApproveMethodType,
  AssignEmptyHandlerType,
  AssignStartUserHandlerType,
  BRANCH_NODE_TYPES,
  ChildProcessStartUserTypeEnum,
  ConditionType,
  defaultConditionGroups,
  NODE_DEFAULT_NAME,
  NodeType,
  RejectHandlerType,
  type SimpleFlowNode,
} from './consts'

export const PARALLEL_AFTER_JOIN_REFUSED = '条件分支、包容分支后面，不允许直接添加并行分支'
export const DEFAULT_BRANCH_NAME = '其它情况'
export const DEFAULT_BRANCH_TEXT = '未满足其它条件时，将进入此分支'
export const PARALLEL_BRANCH_TEXT = '无需配置条件同时执行'

const activityId = () => 'Activity_' + generateUUID()
const gatewayId = () => 'GateWay_' + generateUUID()
const flowId = () => 'Flow_' + generateUUID()

/** The tree of a new model: the starter followed by the end. */
export function createStartTree(): SimpleFlowNode {
  return {
    name: NODE_DEFAULT_NAME[NodeType.START_USER_NODE],
    type: NodeType.START_USER_NODE,
    id: 'StartUserNode',
    childNode: { id: 'EndEvent', name: NODE_DEFAULT_NAME[NodeType.END_EVENT_NODE], type: NodeType.END_EVENT_NODE },
  }
}

function ruleBranch(name: string): SimpleFlowNode {
  return {
    id: flowId(),
    name,
    type: NodeType.CONDITION_NODE,
    showText: '',
    conditionSetting: { defaultFlow: false, conditionType: ConditionType.RULE, conditionGroups: defaultConditionGroups() },
  }
}

function defaultBranch(): SimpleFlowNode {
  return {
    id: flowId(),
    name: DEFAULT_BRANCH_NAME,
    type: NodeType.CONDITION_NODE,
    showText: DEFAULT_BRANCH_TEXT,
    conditionSetting: { defaultFlow: true },
  }
}

function parallelBranch(name: string): SimpleFlowNode {
  return { id: flowId(), name, type: NodeType.CONDITION_NODE, showText: PARALLEL_BRANCH_TEXT }
}

/** A new node of `type` with the defaults the designer gives it. */
export function createNode(type: NodeType): SimpleFlowNode {
  const name = NODE_DEFAULT_NAME[type]
  switch (type) {
    case NodeType.USER_TASK_NODE:
    case NodeType.TRANSACTOR_NODE:
      return {
        id: activityId(),
        name,
        type,
        showText: '',
        approveMethod: ApproveMethodType.SEQUENTIAL_APPROVE,
        rejectHandler: { type: RejectHandlerType.FINISH_PROCESS },
        timeoutHandler: { enable: false },
        assignEmptyHandler: { type: AssignEmptyHandlerType.APPROVE },
        assignStartUserHandlerType: AssignStartUserHandlerType.START_USER_AUDIT,
        taskCreateListener: { enable: false },
        taskAssignListener: { enable: false },
        taskCompleteListener: { enable: false },
      }
    case NodeType.COPY_TASK_NODE:
    case NodeType.DELAY_TIMER_NODE:
    case NodeType.TRIGGER_NODE:
      return { id: activityId(), name, type, showText: '' }
    case NodeType.ROUTER_BRANCH_NODE:
      return { id: gatewayId(), name, type, showText: '' }
    case NodeType.CHILD_PROCESS_NODE:
      return {
        id: activityId(),
        name,
        type,
        showText: '',
        childProcessSetting: {
          calledProcessDefinitionKey: '',
          calledProcessDefinitionName: '',
          async: false,
          skipStartUserNode: false,
          startUserSetting: { type: ChildProcessStartUserTypeEnum.MAIN_PROCESS_START_USER },
          timeoutSetting: { enable: false },
          multiInstanceSetting: { enable: false },
        },
      }
    case NodeType.CONDITION_BRANCH_NODE:
      return { id: gatewayId(), name, type, conditionNodes: [ruleBranch('条件1'), defaultBranch()] }
    case NodeType.PARALLEL_BRANCH_NODE:
      return { id: gatewayId(), name, type, conditionNodes: [parallelBranch('并行1'), parallelBranch('并行2')] }
    case NodeType.INCLUSIVE_BRANCH_NODE:
      return { id: gatewayId(), name, type, conditionNodes: [ruleBranch('包容条件1'), defaultBranch()] }
    default:
      throw new Error(`节点类型 ${type} 不能添加`)
  }
}

export const isBranchNode = (node: SimpleFlowNode | undefined): boolean =>
  node !== undefined && BRANCH_NODE_TYPES.includes(node.type)

/** Every node of the tree (branches included), each once, parents before children. */
export function walkTree(root: SimpleFlowNode): SimpleFlowNode[] {
  const out: SimpleFlowNode[] = []
  const seen = new Set<SimpleFlowNode>()
  const stack: SimpleFlowNode[] = [root]
  while (stack.length > 0) {
    const node = stack.pop()!
    if (seen.has(node)) continue
    seen.add(node)
    out.push(node)
    if (node.childNode) stack.push(node.childNode)
    for (const branch of [...(node.conditionNodes ?? [])].reverse()) stack.push(branch)
  }
  return out
}

export function findNode(root: SimpleFlowNode, id: string): SimpleFlowNode | undefined {
  return walkTree(root).find((node) => node.id === id)
}

/** The node whose `childNode` is the node `id`. */
function findHolder(root: SimpleFlowNode, id: string): SimpleFlowNode | undefined {
  return walkTree(root).find((node) => node.childNode?.id === id)
}

/**
 * Inserts a new node of `type` right after the node `afterId` (for a branch: at the head of its
 * chain). Returns the new node, or the message of the refusal.
 */
export function addNode(root: SimpleFlowNode, afterId: string, type: NodeType): SimpleFlowNode | string {
  const current = findNode(root, afterId)
  if (!current) return '节点不存在'
  if (type === NodeType.PARALLEL_BRANCH_NODE && (current.type === NodeType.CONDITION_BRANCH_NODE || current.type === NodeType.INCLUSIVE_BRANCH_NODE)) {
    return PARALLEL_AFTER_JOIN_REFUSED
  }
  const node = createNode(type)
  if (current.childNode) node.childNode = current.childNode
  current.childNode = node
  return node
}

/** Removes the node `id`; its `childNode` takes its place. The start and end nodes stay. */
export function deleteNode(root: SimpleFlowNode, id: string): boolean {
  const holder = findHolder(root, id)
  const node = holder?.childNode
  if (!holder || !node || node.type === NodeType.START_USER_NODE || node.type === NodeType.END_EVENT_NODE) return false
  if (node.childNode) holder.childNode = node.childNode
  else delete holder.childNode
  return true
}

/** The name an emptied branch takes back: by kind and 1-based position. */
export function defaultBranchName(owner: SimpleFlowNode, index: number): string {
  const branch = owner.conditionNodes?.[index]
  if (owner.type === NodeType.PARALLEL_BRANCH_NODE) return `并行${index + 1}`
  if (branch?.conditionSetting?.defaultFlow) return DEFAULT_BRANCH_NAME
  return owner.type === NodeType.INCLUSIVE_BRANCH_NODE ? `包容条件${index + 1}` : `条件${index + 1}`
}

/** The name an emptied node takes back: its type's default. */
export function defaultNodeName(node: SimpleFlowNode): string {
  return NODE_DEFAULT_NAME[node.type] ?? ''
}

/** Sets a branch's name; an empty name restores the default for its place. */
export function renameBranch(owner: SimpleFlowNode, index: number, name: string): void {
  const branch = owner.conditionNodes?.[index]
  if (!branch) return
  branch.name = name.trim() === '' ? defaultBranchName(owner, index) : name
}

/** Sets a node's name; an empty name restores its type's default. */
export function renameNode(node: SimpleFlowNode, name: string): void {
  node.name = name.trim() === '' ? defaultNodeName(node) : name
}

/** Adds a branch before the last one (the default branch of condition and inclusive nodes). */
export function addBranch(owner: SimpleFlowNode): SimpleFlowNode | undefined {
  const branches = owner.conditionNodes
  if (!branches || !isBranchNode(owner)) return undefined
  const count = branches.length
  const branch =
    owner.type === NodeType.PARALLEL_BRANCH_NODE
      ? parallelBranch(`并行${count}`)
      : ruleBranch(owner.type === NodeType.INCLUSIVE_BRANCH_NODE ? `包容条件${count}` : `条件${count}`)
  branches.splice(count - 1, 0, branch)
  return branch
}

/** Whether the branch at `index` may be deleted: not the default (last) one of condition and inclusive nodes. */
export function canDeleteBranch(owner: SimpleFlowNode, index: number): boolean {
  const count = owner.conditionNodes?.length ?? 0
  if (index < 0 || index >= count) return false
  return owner.type === NodeType.PARALLEL_BRANCH_NODE || index < count - 1
}

/**
 * Deletes the branch at `index`. When one branch would be left, the whole branch node gives way to
 * its `childNode` (the remaining branch goes with it).
 */
export function deleteBranch(root: SimpleFlowNode, owner: SimpleFlowNode, index: number): boolean {
  if (!canDeleteBranch(owner, index)) return false
  const branches = owner.conditionNodes!
  if (branches.length <= 2) return deleteNode(root, owner.id)
  branches.splice(index, 1)
  return true
}

export function canMoveBranch(owner: SimpleFlowNode, index: number, direction: -1 | 1): boolean {
  const count = owner.conditionNodes?.length ?? 0
  if (owner.type === NodeType.PARALLEL_BRANCH_NODE) return false
  return direction === -1 ? index > 0 && index < count - 1 : index >= 0 && index < count - 2
}

/** Swaps a branch with its neighbour; the default branch stays last. */
export function moveBranch(owner: SimpleFlowNode, index: number, direction: -1 | 1): boolean {
  if (!canMoveBranch(owner, index, direction)) return false
  const branches = owner.conditionNodes!
  const moving = branches[index]!
  branches[index] = branches[index + direction]!
  branches[index + direction] = moving
  return true
}

/** Each node's predecessor on the way up: its holder, or for a branch's head the branch node. */
function parentMap(root: SimpleFlowNode): Map<SimpleFlowNode, SimpleFlowNode> {
  const parents = new Map<SimpleFlowNode, SimpleFlowNode>()
  for (const node of walkTree(root)) {
    if (node.childNode && !parents.has(node.childNode)) parents.set(node.childNode, node)
    for (const branch of node.conditionNodes ?? []) if (!parents.has(branch)) parents.set(branch, node)
  }
  return parents
}

/**
 * Where a user task may send a rejected task back: the user tasks up the chain of parents
 * (nearest first, never into sibling branches), then the start node.
 */
export function returnTargets(root: SimpleFlowNode, taskId: string): SimpleFlowNode[] {
  const parents = parentMap(root)
  const start = findNode(root, taskId)
  const targets: SimpleFlowNode[] = []
  const visited = new Set<SimpleFlowNode>()
  let startNode: SimpleFlowNode | undefined
  let current = start ? parents.get(start) : undefined
  while (current && !visited.has(current)) {
    visited.add(current)
    if (current.type === NodeType.USER_TASK_NODE) targets.push(current)
    if (current.type === NodeType.START_USER_NODE) startNode = current
    current = parents.get(current)
  }
  if (startNode) targets.push(startNode)
  return targets
}

/** Targets a route may lead to: every node but router and condition nodes, each once. */
export function routerTargets(root: SimpleFlowNode): SimpleFlowNode[] {
  return walkTree(root).filter((node) => node.type !== NodeType.ROUTER_BRANCH_NODE && node.type !== NodeType.CONDITION_NODE)
}

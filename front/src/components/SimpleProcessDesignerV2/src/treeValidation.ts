// What "导入" accepts: a node tree rooted at the start node, with known node types and
// well-formed branches. Anything else is refused with the reason, so the shown tree stays.
import { isRecord } from '@/utils/typeGuards'

import { BRANCH_NODE_TYPES, NODE_DEFAULT_NAME, NodeType, type SimpleFlowNode } from './consts'

const KNOWN_TYPES = new Set(Object.keys(NODE_DEFAULT_NAME).map(Number))
const CHAIN_TYPES = new Set([...KNOWN_TYPES].filter((type) => type !== NodeType.START_USER_NODE && type !== NodeType.CONDITION_NODE))

export const IMPORT_REFUSED = '导入的文件不是流程节点树'

function describe(node: Record<string, unknown>): string {
  return typeof node.name === 'string' && node.name !== '' ? `“${node.name}”` : typeof node.id === 'string' ? node.id : '节点'
}

/** Checks one chain starting at `node`; returns the first problem, or ''. `main` chains must end with the end node. */
function checkChain(first: unknown, main: boolean, seen: Set<unknown>, depth: number): string {
  if (depth > 200) return '节点树嵌套过深'
  let node: unknown = first
  let last: Record<string, unknown> | undefined
  while (node !== undefined) {
    if (!isRecord(node)) return '节点必须是对象'
    if (seen.has(node)) return '节点重复出现'
    seen.add(node)
    const type = node.type
    if (typeof type !== 'number' || !CHAIN_TYPES.has(type)) return `${describe(node)} 的类型 ${String(type)} 未知或不能出现在此处`
    if (typeof node.id !== 'string' || node.id === '') return `${describe(node)} 缺少 id`
    if (typeof node.name !== 'string') return `${describe(node)} 缺少名称`
    if (type === NodeType.END_EVENT_NODE && node.childNode !== undefined) return '结束节点之后不能再有节点'
    if (BRANCH_NODE_TYPES.includes(type)) {
      const problem = checkBranches(node, seen, depth)
      if (problem) return problem
    } else if (node.conditionNodes !== undefined) {
      return `${describe(node)} 不是分支节点，不能有分支`
    }
    last = node
    node = node.childNode
  }
  if (main && last?.type !== NodeType.END_EVENT_NODE) return '流程必须以结束节点结尾'
  return ''
}

function checkBranches(owner: Record<string, unknown>, seen: Set<unknown>, depth: number): string {
  const branches = owner.conditionNodes
  if (!Array.isArray(branches) || branches.length < 2) return `${describe(owner)} 至少需要两个分支`
  for (const branch of branches) {
    if (!isRecord(branch) || branch.type !== NodeType.CONDITION_NODE) return `${describe(owner)} 的分支必须是条件节点`
    if (seen.has(branch)) return '节点重复出现'
    seen.add(branch)
    if (typeof branch.id !== 'string' || branch.id === '' || typeof branch.name !== 'string') return `${describe(owner)} 的分支缺少 id 或名称`
    if (branch.conditionNodes !== undefined) return `${describe(branch)} 不能有分支`
    if (branch.childNode !== undefined) {
      const problem = checkChain(branch.childNode, false, seen, depth + 1)
      if (problem) return problem
    }
  }
  if (owner.type !== NodeType.PARALLEL_BRANCH_NODE) {
    const last = branches[branches.length - 1] as Record<string, unknown>
    const setting = last.conditionSetting
    if (!isRecord(setting) || setting.defaultFlow !== true) return `${describe(owner)} 的最后一个分支必须是默认分支`
  }
  return ''
}

/** '' when `value` is a node tree the designer can show, else the reason it is not. */
export function validateTree(value: unknown): string {
  if (!isRecord(value)) return IMPORT_REFUSED
  if (value.type !== NodeType.START_USER_NODE || value.id !== 'StartUserNode') return `${IMPORT_REFUSED}：根节点必须是发起人节点（StartUserNode）`
  if (typeof value.name !== 'string') return `${IMPORT_REFUSED}：发起人节点缺少名称`
  if (value.conditionNodes !== undefined) return `${IMPORT_REFUSED}：发起人节点不能有分支`
  const problem = checkChain(value.childNode, true, new Set([value]), 0)
  return problem ? `${IMPORT_REFUSED}：${problem}` : ''
}

export function isSimpleFlowNode(value: unknown): value is SimpleFlowNode {
  return validateTree(value) === ''
}

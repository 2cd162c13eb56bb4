// @vitest-environment node
import { readFileSync } from 'node:fs'
import { fileURLToPath } from 'node:url'

import { describe, expect, it } from 'vitest'

import { ConditionType, NodeType, type SimpleFlowNode } from '../consts'
import {
  addBranch,
  addNode,
  canDeleteBranch,
  canMoveBranch,
  createStartTree,
  deleteBranch,
  deleteNode,
  findNode,
  moveBranch,
  PARALLEL_AFTER_JOIN_REFUSED,
  renameBranch,
  renameNode,
  returnTargets,
  routerTargets,
} from '../nodeTree'
import { parseTreeJson } from '../treeJson'
import { validateTree } from '../treeValidation'

// The sample tree the exam room's SIMPLE model uses, written as the drawers write it.
const sampleText = readFileSync(fileURLToPath(new URL('../../../../../../examroom/src/console/areas/bpmLibrary/samples/simple.json', import.meta.url)), 'utf8')
const sampleTree = () => parseTreeJson(sampleText) as SimpleFlowNode

function added(root: SimpleFlowNode, afterId: string, type: NodeType): SimpleFlowNode {
  const node = addNode(root, afterId, type)
  if (typeof node === 'string') throw new Error(node)
  return node
}

const chainTypes = (root: SimpleFlowNode) => {
  const out: NodeType[] = []
  for (let node: SimpleFlowNode | undefined = root; node; node = node.childNode) out.push(node.type)
  return out
}

describe('a new tree', () => {
  it('is the starter followed by the end', () => {
    expect(createStartTree()).toEqual({
      name: '发起人',
      type: 10,
      id: 'StartUserNode',
      childNode: { id: 'EndEvent', name: '结束', type: 1 },
    })
  })
})

describe('adding a node', () => {
  it.each([
    [NodeType.USER_TASK_NODE, '审批人', /^Activity_[0-9a-f-]{36}$/],
    [NodeType.TRANSACTOR_NODE, '办理人', /^Activity_/],
    [NodeType.COPY_TASK_NODE, '抄送人', /^Activity_/],
    [NodeType.DELAY_TIMER_NODE, '延迟器', /^Activity_/],
    [NodeType.TRIGGER_NODE, '触发器', /^Activity_/],
    [NodeType.CHILD_PROCESS_NODE, '子流程', /^Activity_/],
    [NodeType.ROUTER_BRANCH_NODE, '路由分支', /^GateWay_/],
  ])('type %i goes between the node and its old child', (type, name, id) => {
    const root = createStartTree()
    const node = added(root, 'StartUserNode', type)
    expect(node).toMatchObject({ type, name, showText: '' })
    expect(node.id).toMatch(id)
    expect(root.childNode).toBe(node)
    expect(node.childNode?.id).toBe('EndEvent')
  })

  it('gives a user task its defaults', () => {
    const node = added(createStartTree(), 'StartUserNode', NodeType.USER_TASK_NODE)
    expect(node).toMatchObject({
      approveMethod: 4,
      rejectHandler: { type: 1 },
      timeoutHandler: { enable: false },
      assignEmptyHandler: { type: 1 },
      assignStartUserHandlerType: 1,
      taskCreateListener: { enable: false },
      taskAssignListener: { enable: false },
      taskCompleteListener: { enable: false },
    })
  })

  it('gives a child process its empty setting', () => {
    const node = added(createStartTree(), 'StartUserNode', NodeType.CHILD_PROCESS_NODE)
    expect(node.childProcessSetting).toEqual({
      calledProcessDefinitionKey: '',
      calledProcessDefinitionName: '',
      async: false,
      skipStartUserNode: false,
      startUserSetting: { type: 1 },
      timeoutSetting: { enable: false },
      multiInstanceSetting: { enable: false },
    })
  })

  it.each([
    [NodeType.CONDITION_BRANCH_NODE, '条件分支', [['条件1', '', false], ['其它情况', '未满足其它条件时，将进入此分支', true]]],
    [NodeType.INCLUSIVE_BRANCH_NODE, '包容分支', [['包容条件1', '', false], ['其它情况', '未满足其它条件时，将进入此分支', true]]],
    [NodeType.PARALLEL_BRANCH_NODE, '并行分支', [['并行1', '无需配置条件同时执行', undefined], ['并行2', '无需配置条件同时执行', undefined]]],
  ] as const)('branch kind %i starts with its two branches', (type, name, branches) => {
    const node = added(createStartTree(), 'StartUserNode', type)
    expect(node.name).toBe(name)
    expect(node.id).toMatch(/^GateWay_/)
    expect(node.conditionNodes?.map((b) => [b.name, b.showText, b.conditionSetting?.defaultFlow])).toEqual(branches)
    for (const branch of node.conditionNodes ?? []) {
      expect(branch.id).toMatch(/^Flow_/)
      expect(branch.type).toBe(NodeType.CONDITION_NODE)
    }
    if (type !== NodeType.PARALLEL_BRANCH_NODE) {
      expect(node.conditionNodes?.[0]?.conditionSetting).toEqual({
        defaultFlow: false,
        conditionType: ConditionType.RULE,
        conditionGroups: { and: true, conditions: [{ and: true, rules: [{ opCode: '==', leftSide: '', rightSide: '' }] }] },
      })
    } else {
      expect(node.conditionNodes?.[0]?.conditionSetting).toBeUndefined()
    }
  })

  it.each([NodeType.CONDITION_BRANCH_NODE, NodeType.INCLUSIVE_BRANCH_NODE])('refuses a parallel branch at the join of kind %i', (type) => {
    const root = createStartTree()
    const join = added(root, 'StartUserNode', type)
    const before = JSON.stringify(root)
    expect(addNode(root, join.id, NodeType.PARALLEL_BRANCH_NODE)).toBe(PARALLEL_AFTER_JOIN_REFUSED)
    expect(JSON.stringify(root)).toBe(before)
    // inside a branch it is allowed
    expect(typeof addNode(root, join.conditionNodes![0]!.id, NodeType.PARALLEL_BRANCH_NODE)).toBe('object')
  })

  it('adds at the head of a branch chain', () => {
    const root = createStartTree()
    const join = added(root, 'StartUserNode', NodeType.PARALLEL_BRANCH_NODE)
    const first = added(root, join.conditionNodes![0]!.id, NodeType.COPY_TASK_NODE)
    const second = added(root, join.conditionNodes![0]!.id, NodeType.DELAY_TIMER_NODE)
    expect(join.conditionNodes![0]!.childNode).toBe(second)
    expect(second.childNode).toBe(first)
    expect(first.childNode).toBeUndefined()
  })
})

describe('deleting', () => {
  it('a node gives its place to its child', () => {
    const root = createStartTree()
    const task = added(root, 'StartUserNode', NodeType.USER_TASK_NODE)
    added(root, task.id, NodeType.COPY_TASK_NODE)
    expect(deleteNode(root, task.id)).toBe(true)
    expect(chainTypes(root)).toEqual([10, 12, 1])
  })

  it('never removes the start or the end', () => {
    const root = createStartTree()
    expect(deleteNode(root, 'StartUserNode')).toBe(false)
    expect(deleteNode(root, 'EndEvent')).toBe(false)
    expect(chainTypes(root)).toEqual([10, 1])
  })

  it('the last node of a branch chain leaves the branch empty', () => {
    const root = createStartTree()
    const join = added(root, 'StartUserNode', NodeType.PARALLEL_BRANCH_NODE)
    const copy = added(root, join.conditionNodes![1]!.id, NodeType.COPY_TASK_NODE)
    expect(deleteNode(root, copy.id)).toBe(true)
    expect(join.conditionNodes![1]!.childNode).toBeUndefined()
  })

  it('branches down to one removes the branch node and the join follows the node before', () => {
    const root = createStartTree()
    const task = added(root, 'StartUserNode', NodeType.USER_TASK_NODE)
    const join = added(root, task.id, NodeType.CONDITION_BRANCH_NODE)
    addBranch(join)
    expect(join.conditionNodes!.map((b) => b.name)).toEqual(['条件1', '条件2', '其它情况'])
    expect(deleteBranch(root, join, 0)).toBe(true)
    expect(join.conditionNodes!.map((b) => b.name)).toEqual(['条件2', '其它情况'])
    expect(deleteBranch(root, join, 1)).toBe(false) // the default branch stays
    expect(deleteBranch(root, join, 0)).toBe(true)
    expect(findNode(root, join.id)).toBeUndefined()
    expect(task.childNode?.id).toBe('EndEvent')
  })

  it.each([
    [NodeType.CONDITION_BRANCH_NODE, [true, true, false]],
    [NodeType.INCLUSIVE_BRANCH_NODE, [true, true, false]],
    [NodeType.PARALLEL_BRANCH_NODE, [true, true, true]],
  ])('kind %i offers delete on %j', (type, expected) => {
    const join = added(createStartTree(), 'StartUserNode', type)
    addBranch(join)
    expect([0, 1, 2].map((index) => canDeleteBranch(join, index))).toEqual(expected)
  })
})

describe('branches', () => {
  it.each([
    [NodeType.CONDITION_BRANCH_NODE, ['条件1', '条件2', '条件3', '其它情况']],
    [NodeType.INCLUSIVE_BRANCH_NODE, ['包容条件1', '包容条件2', '包容条件3', '其它情况']],
    [NodeType.PARALLEL_BRANCH_NODE, ['并行1', '并行2', '并行3', '并行2']],
  ])('kind %i adds before the last one', (type, names) => {
    const join = added(createStartTree(), 'StartUserNode', type)
    addBranch(join)
    addBranch(join)
    expect(join.conditionNodes!.map((b) => b.name)).toEqual(names)
  })

  it('moves swap neighbours and never move the default branch', () => {
    const join = added(createStartTree(), 'StartUserNode', NodeType.CONDITION_BRANCH_NODE)
    addBranch(join)
    addBranch(join) // 条件1 条件2 条件3 其它情况
    const names = () => join.conditionNodes!.map((b) => b.name)
    expect([0, 1, 2, 3].map((i) => [canMoveBranch(join, i, -1), canMoveBranch(join, i, 1)])).toEqual([
      [false, true],
      [true, true],
      [true, false],
      [false, false],
    ])
    expect(moveBranch(join, 0, 1)).toBe(true)
    expect(names()).toEqual(['条件2', '条件1', '条件3', '其它情况'])
    expect(moveBranch(join, 2, 1)).toBe(false)
    expect(moveBranch(join, 3, -1)).toBe(false)
    expect(moveBranch(join, 2, -1)).toBe(true)
    expect(names()).toEqual(['条件2', '条件3', '条件1', '其它情况'])
  })

  it('parallel branches do not move', () => {
    const join = added(createStartTree(), 'StartUserNode', NodeType.PARALLEL_BRANCH_NODE)
    addBranch(join)
    expect(moveBranch(join, 0, 1)).toBe(false)
  })

  it.each([
    [NodeType.CONDITION_BRANCH_NODE, 1, '条件2'],
    [NodeType.CONDITION_BRANCH_NODE, 2, '其它情况'],
    [NodeType.INCLUSIVE_BRANCH_NODE, 0, '包容条件1'],
    [NodeType.INCLUSIVE_BRANCH_NODE, 2, '其它情况'],
    [NodeType.PARALLEL_BRANCH_NODE, 2, '并行3'],
  ])('an emptied name of kind %i at %i becomes %s', (type, index, expected) => {
    const join = added(createStartTree(), 'StartUserNode', type)
    addBranch(join)
    renameBranch(join, index, '  ')
    expect(join.conditionNodes![index]!.name).toBe(expected)
    renameBranch(join, index, '高年级')
    expect(join.conditionNodes![index]!.name).toBe('高年级')
  })

  it.each([
    [NodeType.USER_TASK_NODE, '审批人'],
    [NodeType.TRANSACTOR_NODE, '办理人'],
    [NodeType.COPY_TASK_NODE, '抄送人'],
    [NodeType.ROUTER_BRANCH_NODE, '路由分支'],
  ])('an emptied node name of type %i becomes %s', (type, expected) => {
    const node = added(createStartTree(), 'StartUserNode', type)
    renameNode(node, '')
    expect(node.name).toBe(expected)
  })

  it('an emptied start node name becomes 发起人', () => {
    const root = createStartTree()
    renameNode(root, '')
    expect(root.name).toBe('发起人')
  })
})

describe('return targets', () => {
  it('walk up through enclosing branches, leave out sibling branches, end with the start', () => {
    const root = createStartTree()
    const first = added(root, 'StartUserNode', NodeType.USER_TASK_NODE)
    first.name = '班主任'
    const join = added(root, first.id, NodeType.CONDITION_BRANCH_NODE)
    const sibling = added(root, join.conditionNodes![1]!.id, NodeType.USER_TASK_NODE)
    sibling.name = '兄弟分支'
    const outer = added(root, join.conditionNodes![0]!.id, NodeType.USER_TASK_NODE)
    outer.name = '系主任'
    added(root, outer.id, NodeType.COPY_TASK_NODE)
    const inner = added(root, outer.childNode!.id, NodeType.USER_TASK_NODE)
    const after = added(root, join.id, NodeType.USER_TASK_NODE)
    expect(returnTargets(root, inner.id).map((n) => n.name)).toEqual(['系主任', '班主任', '发起人'])
    expect(returnTargets(root, after.id).map((n) => n.name)).toEqual(['班主任', '发起人'])
    expect(returnTargets(root, first.id).map((n) => n.name)).toEqual(['发起人'])
  })

  it('router targets list every node but routers and branches, once each', () => {
    const root = sampleTree()
    const targets = routerTargets(root)
    expect(new Set(targets.map((n) => n.id)).size).toBe(targets.length)
    expect(targets.some((n) => n.type === NodeType.ROUTER_BRANCH_NODE || n.type === NodeType.CONDITION_NODE)).toBe(false)
    expect(targets[0]?.id).toBe('StartUserNode')
    expect(targets.map((n) => n.id)).toContain('EndEvent')
  })
})

describe('validating an imported tree', () => {
  it('accepts the sample with every node type unchanged', () => {
    const tree = sampleTree()
    expect(validateTree(tree)).toBe('')
    const types = new Set<number>()
    const walk = (node: SimpleFlowNode | undefined) => {
      if (!node) return
      types.add(node.type)
      node.conditionNodes?.forEach(walk)
      walk(node.childNode)
    }
    walk(tree)
    expect([...types].sort((a, b) => a - b)).toEqual([1, 10, 11, 12, 13, 14, 15, 20, 50, 51, 52, 53, 54])
    expect(tree).toEqual(JSON.parse(sampleText))
  })

  const start = (childNode: unknown) => ({ id: 'StartUserNode', name: '发起人', type: 10, childNode })
  const end = { id: 'EndEvent', name: '结束', type: 1 }
  const branch = (extra: object = {}) => ({ id: 'Flow_a', name: '条件1', type: 50, ...extra })
  const fallback = { id: 'Flow_z', name: '其它情况', type: 50, conditionSetting: { defaultFlow: true } }

  it.each([
    ['an array', [start(end)], ''],
    ['a number', 42, ''],
    ['a root of another type', { ...start(end), type: 11 }, '根节点'],
    ['a root with another id', { ...start(end), id: 'Activity_1' }, '根节点'],
    ['an unknown type', start({ id: 'Activity_1', name: 'x', type: 99, childNode: end }), '99'],
    ['a second start node', start({ ...start(end) }), '10'],
    ['a chain without end', start({ id: 'Activity_1', name: '审批人', type: 11 }), '结束节点结尾'],
    ['a node after the end', start({ ...end, childNode: end }), '结束节点之后'],
    ['a node without id', start({ name: '审批人', type: 11, childNode: end }), 'id'],
    ['a branch node without branches', start({ id: 'GateWay_1', name: '条件分支', type: 51, childNode: end }), '两个分支'],
    ['a single branch', start({ id: 'GateWay_1', name: '条件分支', type: 51, conditionNodes: [fallback], childNode: end }), '两个分支'],
    ['a branch of another type', start({ id: 'GateWay_1', name: '条件分支', type: 51, conditionNodes: [{ ...end }, fallback], childNode: end }), '条件节点'],
    ['a condition node without a default last', start({ id: 'GateWay_1', name: '条件分支', type: 51, conditionNodes: [branch(), branch()], childNode: end }), '默认分支'],
    ['a condition node in the chain', start({ ...branch(), childNode: end }), '50'],
    ['branches on a task', start({ id: 'Activity_1', name: '审批人', type: 11, conditionNodes: [branch(), fallback], childNode: end }), '不是分支节点'],
    ['a bad node inside a branch', start({ id: 'GateWay_1', name: '并行分支', type: 52, conditionNodes: [branch({ childNode: { id: 'x', name: 'x', type: 7 } }), branch()], childNode: end }), '7'],
  ])('refuses %s', (_, value, reason) => {
    const message = validateTree(value)
    expect(message).toMatch(/^导入的文件不是流程节点树/)
    expect(message).toContain(reason)
  })

  it('accepts a parallel node without a default branch', () => {
    expect(validateTree(start({ id: 'GateWay_1', name: '并行分支', type: 52, conditionNodes: [branch(), branch()], childNode: end }))).toBe('')
  })
})

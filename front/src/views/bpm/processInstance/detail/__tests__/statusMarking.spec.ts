import { describe, expect, it } from 'vitest'

import { NodeType, type SimpleFlowNode } from '@/components/SimpleProcessDesignerV2'

import { activityStatusOf, markSimpleTree, type ProgressIds } from '../statusMarking'

const VIEW: ProgressIds = {
  finishedTaskActivityIds: ['done', 'rejected', 'running', 'end', 'copy', 'branch'],
  unfinishedTaskActivityIds: ['running'],
  rejectedTaskActivityIds: ['rejected'],
  finishedSequenceFlowActivityIds: ['taken'],
}

describe('a node\'s status', () => {
  it.each<[string, NodeType, string, number | undefined]>([
    ['a finished end node takes the instance\'s status', NodeType.END_EVENT_NODE, 'end', 3],
    ['an end node not reached', NodeType.END_EVENT_NODE, 'other', -1],
    ['a rejected user task, though also finished', NodeType.USER_TASK_NODE, 'rejected', 3],
    ['a running user task, though also finished', NodeType.USER_TASK_NODE, 'running', 1],
    ['a finished user task', NodeType.USER_TASK_NODE, 'done', 2],
    ['a user task not reached', NodeType.USER_TASK_NODE, 'other', -1],
    ['a finished start node', NodeType.START_USER_NODE, 'done', 2],
    ['a running transactor', NodeType.TRANSACTOR_NODE, 'running', 1],
    ['a rejected child process', NodeType.CHILD_PROCESS_NODE, 'rejected', 3],
    ['a passed copy node', NodeType.COPY_TASK_NODE, 'copy', 2],
    ['a copy node among the running ids is only passed or not', NodeType.COPY_TASK_NODE, 'running', 2],
    ['a copy node not reached', NodeType.COPY_TASK_NODE, 'other', -1],
    ['a delay node never runs', NodeType.DELAY_TIMER_NODE, 'other', -1],
    ['a passed trigger', NodeType.TRIGGER_NODE, 'done', 2],
    ['a passed condition branch', NodeType.CONDITION_BRANCH_NODE, 'branch', 2],
    ['a parallel branch not reached', NodeType.PARALLEL_BRANCH_NODE, 'other', -1],
    ['an inclusive branch on a rejected id is passed, not rejected', NodeType.INCLUSIVE_BRANCH_NODE, 'rejected', 2],
    ['a passed router', NodeType.ROUTER_BRANCH_NODE, 'done', 2],
    ['a condition whose flow was taken', NodeType.CONDITION_NODE, 'taken', 2],
    ['a condition among the finished tasks but not the flows', NodeType.CONDITION_NODE, 'done', -1],
  ])('%s', (_, type, id, status) => {
    expect(activityStatusOf({ id, type }, VIEW, 3)).toBe(status)
  })

  it('reads missing id lists as empty', () => {
    expect(activityStatusOf({ id: 'a', type: NodeType.USER_TASK_NODE }, {}, 1)).toBe(-1)
  })
})

describe('marking the tree', () => {
  const node = (id: string, type: NodeType, extra: Partial<SimpleFlowNode> = {}): SimpleFlowNode => ({ id, name: id, type, ...extra })
  const tree = node('start', NodeType.START_USER_NODE, {
    childNode: node('branch', NodeType.CONDITION_BRANCH_NODE, {
      conditionNodes: [
        node('taken', NodeType.CONDITION_NODE, { childNode: node('running', NodeType.USER_TASK_NODE) }),
        node('other-flow', NodeType.CONDITION_NODE, { childNode: node('skipped', NodeType.USER_TASK_NODE) }),
      ],
      childNode: node('end', NodeType.END_EVENT_NODE),
    }),
  })

  it('walks the child chain and every branch, leaving the given tree unmarked', () => {
    const marked = markSimpleTree(tree, { ...VIEW, finishedTaskActivityIds: ['start', 'branch', 'running'] }, 1)
    const branch = marked?.childNode
    expect([
      marked?.activityStatus,
      branch?.activityStatus,
      branch?.conditionNodes?.[0]?.activityStatus,
      branch?.conditionNodes?.[0]?.childNode?.activityStatus,
      branch?.conditionNodes?.[1]?.activityStatus,
      branch?.conditionNodes?.[1]?.childNode?.activityStatus,
      branch?.childNode?.activityStatus,
    ]).toEqual([2, 2, 2, 1, -1, -1, -1])
    expect(tree.activityStatus).toBeUndefined()
    expect(tree.childNode?.conditionNodes?.[0]?.childNode?.activityStatus).toBeUndefined()
  })

  it('has nothing to mark without a tree', () => {
    expect(markSimpleTree(undefined, VIEW, 1)).toBeUndefined()
  })
})

import { describe, expect, it } from 'vitest'

import { CandidateStrategy, NodeType } from '@/components/SimpleProcessDesignerV2'

import {
  nodeTime,
  offersUserChoice,
  showsNodeStatusIcon,
  showsReason,
  showsSignature,
  statusColor,
  statusIcon,
  taskHasBadge,
  taskUser,
} from '../timelineRules'

describe('status colours and icons', () => {
  it.each<[number, string, string]>([
    [-1, '#909398', 'ep:clock'],
    [0, '#00b32a', 'ep:loading'],
    [1, '#448ef7', 'ep:loading'],
    [2, '#00b32a', 'ep:circle-check-filled'],
    [3, '#f46b6c', 'fa-solid:times-circle'],
    [4, '#cccccc', 'ep:delete-filled'],
    [5, '#f46b6c', 'ep:remove-filled'],
    [6, '#448ef7', 'ep:loading'],
    [7, '#00b32a', 'ep:circle-check-filled'],
    [99, '#909398', 'ep:clock'],
  ])('status %i: colour %s, icon %s', (status, color, icon) => {
    expect(statusColor(status)).toBe(color)
    expect(statusIcon(status)).toBe(icon)
  })

  it.each<[number, boolean]>([
    [-1, true],
    [0, true],
    [1, true],
    [6, true],
    [2, false],
    [3, false],
    [4, false],
    [5, false],
    [7, false],
  ])('a task of status %i carries a badge: %s', (status, badged) => {
    expect(taskHasBadge(status)).toBe(badged)
  })
})

describe('node status badge', () => {
  it.each<[string, number, number, boolean]>([
    ['a copy node not started', NodeType.COPY_TASK_NODE, -1, true],
    ['a copy node done', NodeType.COPY_TASK_NODE, 2, false],
    ['a condition node done', NodeType.CONDITION_NODE, 2, false],
    ['the starter', NodeType.START_USER_NODE, 2, true],
    ['a user task running', NodeType.USER_TASK_NODE, 1, true],
    ['a transactor', NodeType.TRANSACTOR_NODE, 2, true],
    ['a child process', NodeType.CHILD_PROCESS_NODE, 1, true],
    ['the end', NodeType.END_EVENT_NODE, 2, true],
  ])('%s', (_, nodeType, status, shown) => {
    expect(showsNodeStatusIcon({ nodeType, status })).toBe(shown)
  })
})

describe('time at the right of a node', () => {
  const START = 1_760_000_000_000
  const END = START + 3_600_000
  it.each<[string, number, number, number | undefined, number | undefined, number | undefined]>([
    ['not started: none, whatever it holds', NodeType.USER_TASK_NODE, -1, START, END, undefined],
    ['the starter: its start, even with an end', NodeType.START_USER_NODE, 2, START, END, START],
    ['a done task: its end', NodeType.USER_TASK_NODE, 2, START, END, END],
    ['a running task: its start', NodeType.USER_TASK_NODE, 1, START, undefined, START],
    ['status 6 is running: its start', NodeType.USER_TASK_NODE, 6, START, undefined, START],
    ['the end node: its end', NodeType.END_EVENT_NODE, 2, START, END, END],
    ['no times at all', NodeType.COPY_TASK_NODE, 2, undefined, undefined, undefined],
  ])('%s', (_, nodeType, status, startTime, endTime, shown) => {
    expect(nodeTime({ nodeType, status, startTime, endTime })).toBe(shown)
  })
})

describe('"添加用户" on a node', () => {
  const someone = { id: 2, nickname: '陈老师' }
  const task = { id: 't1', status: 1, assigneeUser: someone }
  it.each<[string, Parameters<typeof offersUserChoice>[0], boolean]>([
    ['starter chooses, nobody yet', { candidateStrategy: CandidateStrategy.START_USER_SELECT, tasks: [], candidateUsers: [] }, true],
    ['approver chooses, lists absent', { candidateStrategy: CandidateStrategy.APPROVE_USER_SELECT }, true],
    ['starter chooses, a candidate known', { candidateStrategy: CandidateStrategy.START_USER_SELECT, candidateUsers: [someone] }, false],
    ['approver chooses, a task exists', { candidateStrategy: CandidateStrategy.APPROVE_USER_SELECT, tasks: [task] }, false],
    ['named users', { candidateStrategy: CandidateStrategy.USER, tasks: [], candidateUsers: [] }, false],
    ['no strategy', {}, false],
  ])('%s', (_, node, offered) => {
    expect(offersUserChoice(node)).toBe(offered)
  })
})

describe('task texts', () => {
  const assignee = { id: 2, nickname: '陈老师' }
  const owner = { id: 5, nickname: '赵敏' }
  it.each<[string, Parameters<typeof taskUser>[0], string | undefined]>([
    ['the assignee first', { assigneeUser: assignee, ownerUser: owner }, '陈老师'],
    ['the owner without an assignee', { ownerUser: owner }, '赵敏'],
    ['nobody', {}, undefined],
  ])('%s', (_, task, nickname) => {
    expect(taskUser(task)?.nickname).toBe(nickname)
  })

  it.each<[number, boolean, boolean]>([
    [NodeType.USER_TASK_NODE, true, true],
    [NodeType.END_EVENT_NODE, true, false],
    [NodeType.TRANSACTOR_NODE, false, false],
    [NodeType.START_USER_NODE, false, false],
  ])('node type %i: reason %s, signature %s', (nodeType, reason, signature) => {
    expect(showsReason(nodeType)).toBe(reason)
    expect(showsSignature(nodeType)).toBe(signature)
  })
})

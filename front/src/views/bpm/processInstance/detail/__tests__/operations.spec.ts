import { describe, expect, it } from 'vitest'

import { CandidateStrategy, NodeType, OperationButtonType } from '@/components/SimpleProcessDesignerV2'

import {
  nodesNeedingApproverChoice,
  nodesWithoutChoice,
  operationLabel,
  showsCancel,
  showsOperation,
  showsRemoveSign,
  showsStartAgain,
  signerLabel,
  workNameOf,
  type RunningTask,
} from '../operations'

const { APPROVE, REJECT, RETURN, COPY, ADD_SIGN } = OperationButtonType

const running: RunningTask = { id: 't1', status: 1 }
const renamed: RunningTask = {
  id: 't2',
  status: 1,
  buttonsSetting: { [APPROVE]: { displayName: '同意', enable: true }, [RETURN]: { displayName: '打回', enable: false }, [COPY]: { displayName: '', enable: true } },
}

describe('operation buttons', () => {
  it.each<[string, RunningTask | undefined, OperationButtonType, boolean, string]>([
    ['a running task without settings offers approve', running, APPROVE, true, '通过'],
    ['… and reject under its default name', running, REJECT, true, '拒绝'],
    ['a renamed approve', renamed, APPROVE, true, '同意'],
    ['a switched-off return is hidden', renamed, RETURN, false, '打回'],
    ['a blank display name keeps the default', renamed, COPY, true, '抄送'],
    ['a setting for another button leaves add sign on', renamed, ADD_SIGN, true, '加签'],
    ['a task no longer running offers nothing', { id: 't3', status: 2 }, APPROVE, false, '通过'],
    ['a waiting task offers nothing', { id: 't4', status: 0 }, REJECT, false, '拒绝'],
    ['no task offers nothing', undefined, APPROVE, false, '通过'],
  ])('%s', (_, task, type, shown, label) => {
    expect([showsOperation(task, type), operationLabel(task, type)]).toEqual([shown, label])
  })

  it.each<[string, RunningTask | undefined, boolean]>([
    ['a running task with added signers', { ...running, children: [{ id: 'c1' }] }, true],
    ['a running task without', { ...running, children: [] }, false],
    ['a task waiting for signers added before it', { id: 't', status: 0, children: [{ id: 'c1' }] }, true],
    ['a task approving after signers added after it', { id: 't', status: 7, children: [{ id: 'c1' }] }, true],
    ['no task', undefined, false],
  ])('remove sign: %s', (_, task, shown) => {
    expect(showsRemoveSign(task)).toBe(shown)
  })

  it.each<[number | undefined, string]>([
    [NodeType.TRANSACTOR_NODE, '办理'],
    [NodeType.USER_TASK_NODE, '审批'],
    [undefined, '审批'],
  ])('the work of node type %s is %s', (nodeType, name) => {
    expect(workNameOf(nodeType)).toBe(name)
  })

  it.each<[string, RunningTask['children'], string]>([
    ['the assignee', [{ id: 'a', assigneeUser: { nickname: '陈老师', deptName: '信息技术系' }, ownerUser: { nickname: '系统管理员' } }], '陈老师 ( 所属部门：信息技术系 )'],
    ['the owner without an assignee', [{ id: 'b', ownerUser: { nickname: '系统管理员', deptName: '教务处' } }], '系统管理员 ( 所属部门：教务处 )'],
  ])('a removable signer is named by %s', (_, children, label) => {
    expect(signerLabel((children ?? [])[0] as NonNullable<RunningTask['children']>[number])).toBe(label)
  })
})

describe('cancel and start again', () => {
  const mine = (status: number) => ({ status, startUser: { id: 7 } })
  it.each<[string, ReturnType<typeof mine>, number | undefined, boolean, boolean]>([
    ['the starter of a running instance may cancel', mine(1), 7, true, false],
    ['another user may not', mine(1), 8, false, false],
    ['nobody signed in may not', mine(1), undefined, false, false],
    ['the starter of an approved instance starts again', mine(2), 7, false, true],
    ['… of a rejected one too', mine(3), 7, false, true],
    ['… of a cancelled one too', mine(4), 7, false, true],
    ['another user never starts it again', mine(2), 8, false, false],
  ])('%s', (_, instance, userId, cancel, again) => {
    expect([showsCancel(instance, userId), showsStartAgain(instance, 10, userId)]).toEqual([cancel, again])
  })

  it('an ended instance of a custom form is not started again here', () => {
    expect(showsStartAgain(mine(2), 20, 7)).toBe(false)
  })
})

describe('next approvers to choose', () => {
  const nodes = [
    { id: 'a', candidateStrategy: CandidateStrategy.APPROVE_USER_SELECT, candidateUsers: [{ id: 1 }] },
    { id: 'b', candidateStrategy: CandidateStrategy.START_USER_SELECT },
    { id: 'c', candidateStrategy: CandidateStrategy.START_USER_SELECT, candidateUsers: [{ id: 2 }] },
    { id: 'd', candidateStrategy: CandidateStrategy.START_USER_SELECT, tasks: [{ id: 't' }] },
    { id: 'e', candidateStrategy: CandidateStrategy.USER },
  ]

  it('keeps the approver-select nodes and the starter-select nodes nobody holds yet', () => {
    expect(nodesNeedingApproverChoice(nodes).map((node) => node.id)).toEqual(['a', 'b'])
  })

  it('names the nodes that still lack a chosen user', () => {
    expect(nodesWithoutChoice(nodesNeedingApproverChoice(nodes), { a: [5], b: [] }).map((node) => node.id)).toEqual(['b'])
  })
})

import { describe, expect, it } from 'vitest'

import { CandidateStrategy, NodeType } from '@/components/SimpleProcessDesignerV2'

import type { ActivityNode } from '../../detail/timelineRules'
import type { PathPreview } from '../useApprovalPath'
import { useApprovalPath } from '../useApprovalPath'

interface Pending {
  values: Record<string, unknown>
  resolve: (detail: PathPreview | null) => void
  reject: (error: Error) => void
}

function fakeServer() {
  const calls: Pending[] = []
  const fetch = (values: Record<string, unknown>) =>
    new Promise<PathPreview | null>((resolve, reject) => {
      calls.push({ values, resolve, reject })
    })
  return { calls, fetch }
}

function pick(id: string): ActivityNode {
  return { id, name: id, nodeType: NodeType.USER_TASK_NODE, status: -1, candidateStrategy: CandidateStrategy.START_USER_SELECT }
}

function call(calls: Pending[], index: number): Pending {
  const pending = calls[index]
  if (!pending) throw new Error(`no request ${index}`)
  return pending
}

describe('approval path preview', () => {
  it('a reply to older values arriving last changes nothing', async () => {
    const server = fakeServer()
    const path = useApprovalPath(server.fetch)
    const first = path.refresh({ day: 1 })
    const second = path.refresh({ day: 5 })
    call(server.calls, 1).resolve({ activityNodes: [pick('long')] })
    await expect(second).resolves.toMatchObject({ kind: 'shown' })
    call(server.calls, 0).resolve({ activityNodes: [pick('short')] })
    await expect(first).resolves.toEqual({ kind: 'stale' })
    expect(path.activityNodes.value.map((n) => n.id)).toEqual(['long'])
    expect(path.selectNodes.value.map((n) => n.id)).toEqual(['long'])
  })

  it('a failing older request does not fail the latest', async () => {
    const server = fakeServer()
    const path = useApprovalPath(server.fetch)
    const first = path.refresh({ day: 1 })
    const second = path.refresh({ day: 2 })
    call(server.calls, 0).reject(new Error('超时'))
    await expect(first).resolves.toEqual({ kind: 'stale' })
    call(server.calls, 1).resolve({ activityNodes: [pick('a')] })
    await expect(second).resolves.toMatchObject({ kind: 'shown' })
  })

  it('the latest request failing is reported to the caller', async () => {
    const server = fakeServer()
    const path = useApprovalPath(server.fetch)
    const only = path.refresh({})
    call(server.calls, 0).reject(new Error('服务器错误'))
    await expect(only).rejects.toThrow('服务器错误')
  })

  it('no reply is told apart from a path', async () => {
    const server = fakeServer()
    const path = useApprovalPath(server.fetch)
    const only = path.refresh({})
    call(server.calls, 0).resolve(null)
    await expect(only).resolves.toEqual({ kind: 'missing' })
  })

  it('choices are kept by node id across paths', async () => {
    const server = fakeServer()
    const path = useApprovalPath(server.fetch)
    const first = path.refresh({ day: 1 })
    call(server.calls, 0).resolve({ activityNodes: [pick('a'), pick('b')] })
    await first
    path.choose('a', [2])
    expect(path.unchosenNode()?.id).toBe('b')
    const second = path.refresh({ day: 3 })
    call(server.calls, 1).resolve({ activityNodes: [pick('a')] })
    await second
    expect(path.assignees.value).toEqual({ a: [2] })
    expect(path.unchosenNode()).toBeUndefined()
  })

  it('settles only once the latest request is answered', async () => {
    const server = fakeServer()
    const path = useApprovalPath(server.fetch)
    void path.refresh({ day: 1 })
    let settled = false
    const waiting = path.settled().then(() => {
      settled = true
    })
    void path.refresh({ day: 2 })
    call(server.calls, 0).resolve({ activityNodes: [] })
    await Promise.resolve()
    await Promise.resolve()
    expect(settled).toBe(false)
    call(server.calls, 1).resolve({ activityNodes: [pick('b')] })
    await waiting
    expect(settled).toBe(true)
    expect(path.unchosenNode()?.id).toBe('b')
  })
})

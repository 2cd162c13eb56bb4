// How several approvers of a user task decide, written as its multi-instance loop.
import { ApproveMethodType } from '@/components/SimpleProcessDesignerV2/src/consts'

import type { Moddle, ModdleElement } from '../types'

export const APPROVER_COLLECTION = '${coll_userList}'

export const DEFAULT_APPROVE_RATIO = 100

/** The completion condition of an approval by ratio; 50 becomes the number 0.5. */
export function ratioCompletionCondition(ratio: number): string {
  return '${ nrOfCompletedInstances/nrOfInstances >= ' + ratio / 100 + '}'
}

function formalExpression(moddle: Moddle, body: string): ModdleElement {
  return moddle.create('bpmn:FormalExpression', { body })
}

/** The loop characteristics for a method; the random choice of one approver has none. */
export function buildLoopCharacteristics(
  moddle: Moddle,
  method: ApproveMethodType,
  ratio: number = DEFAULT_APPROVE_RATIO,
): ModdleElement | undefined {
  const loop = (attrs: Record<string, unknown>): ModdleElement =>
    moddle.create('bpmn:MultiInstanceLoopCharacteristics', { collection: APPROVER_COLLECTION, ...attrs })
  switch (method) {
    case ApproveMethodType.APPROVE_BY_RATIO:
      return loop({ completionCondition: formalExpression(moddle, ratioCompletionCondition(ratio)) })
    case ApproveMethodType.ANY_APPROVE:
      return loop({ completionCondition: formalExpression(moddle, '${ nrOfCompletedInstances > 0 }') })
    case ApproveMethodType.SEQUENTIAL_APPROVE:
      return loop({
        isSequential: true,
        loopCardinality: formalExpression(moddle, '1'),
        completionCondition: formalExpression(moddle, '${ nrOfCompletedInstances >= nrOfInstances }'),
      })
    default:
      return undefined
  }
}

const METHODS = new Set<number>(Object.values(ApproveMethodType).filter((value) => typeof value === 'number'))

/** The stored method, or undefined when absent or unknown. */
export function parseApproveMethod(text: string | undefined): ApproveMethodType | undefined {
  const value = Number(text)
  return text !== undefined && text.trim() !== '' && METHODS.has(value) ? (value as ApproveMethodType) : undefined
}

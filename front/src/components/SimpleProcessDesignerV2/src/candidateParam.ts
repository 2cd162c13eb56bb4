// The text form of an approver strategy's parameter, as the server reads it.
import { CandidateStrategy } from './consts'

export type Id = number | string

/** The parameter's parts; which of them count depends on the strategy. */
export interface CandidateParamParts {
  ids: Id[]
  level: number
  field: string
  expression: string
}

const ID_LIST_STRATEGIES: readonly CandidateStrategy[] = [
  CandidateStrategy.USER,
  CandidateStrategy.ROLE,
  CandidateStrategy.POST,
  CandidateStrategy.USER_GROUP,
  CandidateStrategy.DEPT_MEMBER,
  CandidateStrategy.DEPT_LEADER,
]

/**
 * An id as a number when it is one exactly; an id beyond the safe integers stays text, so that
 * saving it again writes the same digits.
 */
export function decodeId(text: string): Id {
  const trimmed = text.trim()
  if (!/^-?\d+$/.test(trimmed)) return trimmed
  const value = Number(trimmed)
  return Number.isSafeInteger(value) ? value : trimmed
}

function decodeIds(text: string): Id[] {
  return text === '' ? [] : text.split(',').map(decodeId)
}

function decodeLevel(text: string | undefined): number {
  const level = Number(text)
  return Number.isInteger(level) && level >= 1 ? level : 1
}

export function encodeCandidateParam(strategy: CandidateStrategy | undefined, parts: Partial<CandidateParamParts>): string | undefined {
  const ids = (parts.ids ?? []).join(',')
  const level = String(parts.level ?? 1)
  switch (strategy) {
    case CandidateStrategy.MULTI_LEVEL_DEPT_LEADER:
      return `${ids}|${level}`
    case CandidateStrategy.FORM_DEPT_LEADER:
      return `${parts.field ?? ''}|${level}`
    case CandidateStrategy.START_USER_DEPT_LEADER:
    case CandidateStrategy.START_USER_MULTI_LEVEL_DEPT_LEADER:
      return level
    case CandidateStrategy.FORM_USER:
      return parts.field ?? ''
    case CandidateStrategy.EXPRESSION:
      return parts.expression ?? ''
    default:
      return strategy !== undefined && ID_LIST_STRATEGIES.includes(strategy) ? ids : undefined
  }
}

export function decodeCandidateParam(strategy: CandidateStrategy | undefined, param: string | undefined): CandidateParamParts {
  const parts: CandidateParamParts = { ids: [], level: 1, field: '', expression: '' }
  const text = param ?? ''
  switch (strategy) {
    case CandidateStrategy.MULTI_LEVEL_DEPT_LEADER: {
      const bar = text.lastIndexOf('|')
      parts.ids = decodeIds(bar < 0 ? text : text.slice(0, bar))
      parts.level = decodeLevel(bar < 0 ? undefined : text.slice(bar + 1))
      break
    }
    case CandidateStrategy.FORM_DEPT_LEADER: {
      const bar = text.lastIndexOf('|')
      parts.field = bar < 0 ? text : text.slice(0, bar)
      parts.level = decodeLevel(bar < 0 ? undefined : text.slice(bar + 1))
      break
    }
    case CandidateStrategy.START_USER_DEPT_LEADER:
    case CandidateStrategy.START_USER_MULTI_LEVEL_DEPT_LEADER:
      parts.level = decodeLevel(text)
      break
    case CandidateStrategy.FORM_USER:
      parts.field = text
      break
    case CandidateStrategy.EXPRESSION:
      parts.expression = text
      break
    default:
      if (strategy !== undefined && ID_LIST_STRATEGIES.includes(strategy)) parts.ids = decodeIds(text)
  }
  return parts
}

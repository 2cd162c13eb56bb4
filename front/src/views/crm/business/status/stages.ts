// The stages of an opportunity: its group's own stages, then the three end stages every group
// shares. The stage dialog offers both in one select: a group stage by its id, an end stage by its
// end status negated (ids are positive, so the two never meet).

import type { BusinessStageVO } from '@/api/crm/business/status'

/** Won, lost and invalid: fixed for every group. */
export const DEFAULT_STATUSES: ReadonlyArray<Required<Pick<BusinessStageVO, 'endStatus' | 'key' | 'name' | 'percent'>>> = [
  { endStatus: 1, key: '结束', name: '赢单', percent: 100 },
  { endStatus: 2, key: '结束', name: '输单', percent: 0 },
  { endStatus: 3, key: '结束', name: '无效', percent: 0 },
]

export interface StageOption {
  label: string
  value: number
}

/** "方案报价(赢单率：60%)". */
export function stageLabel(stage: { name: string; percent?: number }): string {
  return `${stage.name}(赢单率：${stage.percent ?? 0}%)`
}

/** The select's choices: the group's stages by id, then the end stages by their negated end status. */
export function stageOptions(stages: ReadonlyArray<{ id?: number; name: string; percent?: number }>): StageOption[] {
  return [
    ...stages.map((stage) => ({ label: stageLabel(stage), value: stage.id as number })),
    ...DEFAULT_STATUSES.map((stage) => ({ label: stageLabel(stage), value: -stage.endStatus })),
  ]
}

/** The select's value for an opportunity: its end stage (negated) once ended, else its stage. */
export function stageValueOf(business: { statusId?: number | null; endStatus?: number | null }): number | undefined {
  if (business.endStatus) return -business.endStatus
  return business.statusId ?? undefined
}

/** What a chosen value sends: a stage as `statusId`, an end stage as `endStatus`. */
export function statusUpdateOf(id: number, value: number): { id: number; statusId?: number; endStatus?: number } {
  return value > 0 ? { id, statusId: value } : { id, endStatus: -value }
}

// The transfer of a CRM record to a new owner: titles, endpoints and the request.

import { BizTypeEnum } from '@/api/crm/permission'

/** The form of the transfer dialog; `keepOldOwner` is "加入团队" (true) or "移除" (false). */
export interface TransferForm {
  newOwnerUserId?: number
  keepOldOwner: boolean
  oldOwnerPermissionLevel?: number
  toBizTypes: number[]
}

export interface TransferRequest {
  id: number
  newOwnerUserId?: number
  oldOwnerPermissionLevel?: number
  toBizTypes?: number[]
}

const KINDS: Partial<Record<number, { title: string; url: string }>> = {
  [BizTypeEnum.CRM_CLUE]: { title: '线索转移', url: '/crm/clue/transfer' },
  [BizTypeEnum.CRM_CUSTOMER]: { title: '客户转移', url: '/crm/customer/transfer' },
  [BizTypeEnum.CRM_CONTACT]: { title: '联系人转移', url: '/crm/contact/transfer' },
  [BizTypeEnum.CRM_BUSINESS]: { title: '商机转移', url: '/crm/business/transfer' },
  [BizTypeEnum.CRM_CONTRACT]: { title: '合同转移', url: '/crm/contract/transfer' },
}

export const transferTitle = (bizType: number): string => KINDS[bizType]?.title ?? '转移'

/** The kind's transfer endpoint; a kind without one fails with "【转移失败】没有转移接口". */
export function transferUrl(bizType: number): string {
  const kind = KINDS[bizType]
  if (!kind) throw new Error('【转移失败】没有转移接口')
  return kind.url
}

/**
 * What the transfer sends: the old owner's level only when they stay in the team ("加入团队"), and
 * the related kinds only for customers.
 */
export function transferRequest(bizType: number, id: number, form: TransferForm): TransferRequest {
  return {
    id,
    newOwnerUserId: form.newOwnerUserId,
    ...(form.keepOldOwner && form.oldOwnerPermissionLevel !== undefined ? { oldOwnerPermissionLevel: form.oldOwnerPermissionLevel } : {}),
    ...(bizType === BizTypeEnum.CRM_CUSTOMER ? { toBizTypes: [...form.toBizTypes] } : {}),
  }
}

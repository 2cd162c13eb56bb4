// The look-ups of the create and change-promoter dialogs: a user id typed in, checked and read.

import { getBrokerageUser } from '@/api/mall/trade/brokerage/user'
import type { BrokerageUserVO } from '@/api/mall/trade/brokerage/user'
import { getUser } from '@/api/member/user'
import { useMessage } from '@/hooks/web/useMessage'

import { emptyIdWarning, notFoundError, SELF_PROMOTER_ERROR } from './brokerageUser'
import type { LookupKind } from './brokerageUser'

/** What the dialogs show of a found user. */
export interface FoundUser {
  id: number
  avatar: string
  nickname: string
  brokerageEnabled?: boolean
  brokerageTime?: number
}

const blank = (id: unknown) => id === undefined || id === null || String(id).trim() === ''

/**
 * Looks `id` up as the kind says: a "分销员" as a member user, a "推广员" as a brokerage user, who
 * may not be `selfId`. Undefined (after telling the user why) when there is nothing to show.
 */
export async function lookUpUser(kind: LookupKind, id: unknown, selfId?: unknown): Promise<FoundUser | undefined> {
  const message = useMessage()
  if (blank(id)) {
    message.warning(emptyIdWarning(kind))
    return undefined
  }
  if (kind === '推广员' && !blank(selfId) && String(id).trim() === String(selfId).trim()) {
    message.error(SELF_PROMOTER_ERROR)
    return undefined
  }
  const numericId = Number(String(id).trim())
  let found: FoundUser | BrokerageUserVO | null | undefined
  try {
    found = kind === '分销员' ? await getUser(numericId) : await getBrokerageUser(numericId)
  } catch (error) {
    // The request client has shown the server's message (a member id the server does not know).
    console.warn(`[分销用户] 查询${kind}失败:`, error instanceof Error ? error.message : error)
    return undefined
  }
  if (!found) {
    message.error(notFoundError(kind))
    return undefined
  }
  return {
    id: Number(found.id),
    avatar: found.avatar ?? '',
    nickname: found.nickname ?? '',
    ...('brokerageEnabled' in found ? { brokerageEnabled: found.brokerageEnabled, brokerageTime: found.brokerageTime } : {}),
  }
}

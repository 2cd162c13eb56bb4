// What the signed-in user may do with a CRM record, read from the record's team.

import type { PermissionVO } from '@/api/crm/permission'
import { PermissionLevelEnum } from '@/api/crm/permission'

export interface TeamRights {
  /** No owner in the team: the record lies in the public pool. */
  isPool: boolean
  validateOwnerUser: boolean
  validateWrite: boolean
  /** The user's own entry in the team, if any (a superior may see a record without one). */
  ownEntry?: PermissionVO
}

export function teamRights(team: readonly PermissionVO[], userId: number | undefined): TeamRights {
  if (team.length === 0) return { isPool: true, validateOwnerUser: false, validateWrite: false }
  const own = team.filter((member) => userId !== undefined && member.userId === userId)
  const isOwner = own.some((member) => member.level === PermissionLevelEnum.OWNER)
  return {
    isPool: !team.some((member) => member.level === PermissionLevelEnum.OWNER),
    validateOwnerUser: isOwner,
    validateWrite: isOwner || own.some((member) => member.level === PermissionLevelEnum.WRITE),
    ownEntry: own[0],
  }
}

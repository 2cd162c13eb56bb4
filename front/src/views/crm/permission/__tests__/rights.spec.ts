import { describe, expect, it } from 'vitest'

import type { PermissionVO } from '@/api/crm/permission'

import { teamRights } from '../rights'

const ME = 2
const member = (id: number, userId: number, level: number): PermissionVO => ({ id, bizType: 1, bizId: 9, userId, level })

describe('teamRights', () => {
  it.each([
    { name: 'empty team', team: [], pool: true, owner: false, write: false, own: undefined },
    { name: 'no owner', team: [member(1, 5, 3), member(2, ME, 3)], pool: true, owner: false, write: true, own: 2 },
    { name: 'own owner entry', team: [member(1, ME, 1), member(2, 5, 2)], pool: false, owner: true, write: true, own: 1 },
    { name: 'own write entry', team: [member(1, 5, 1), member(2, ME, 3)], pool: false, owner: false, write: true, own: 2 },
    { name: 'own read entry', team: [member(1, 5, 1), member(2, ME, 2)], pool: false, owner: false, write: false, own: 2 },
    { name: 'no own entry (a superior)', team: [member(1, 5, 1)], pool: false, owner: false, write: false, own: undefined },
  ])('$name', ({ team, pool, owner, write, own }) => {
    const rights = teamRights(team, ME)
    expect(rights).toMatchObject({ isPool: pool, validateOwnerUser: owner, validateWrite: write })
    expect(rights.ownEntry?.id).toBe(own)
  })
})

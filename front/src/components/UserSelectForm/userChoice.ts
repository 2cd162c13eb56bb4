// What the user picker offers: the users of a department and its descendants, with the chosen
// users kept in view whatever department is shown.
import type { DeptSimpleVO } from '@/api/system/dept'
import type { UserSimpleVO } from '@/api/system/user'

/** The department and every department below it (following `parentId` downwards). */
export function deptWithDescendants(depts: readonly Pick<DeptSimpleVO, 'id' | 'parentId'>[], deptId: number): Set<number> {
  const found = new Set<number>([deptId])
  // Walk level by level; a cycle in the data adds nothing new and ends the walk.
  let frontier = [deptId]
  while (frontier.length > 0) {
    const next = depts.filter((dept) => frontier.includes(dept.parentId) && !found.has(dept.id)).map((dept) => dept.id)
    for (const id of next) found.add(id)
    frontier = next
  }
  return found
}

/** The users of that department or below it; every user when no department is chosen. */
export function usersOfDept<U extends Pick<UserSimpleVO, 'deptId'>>(
  users: readonly U[],
  depts: readonly Pick<DeptSimpleVO, 'id' | 'parentId'>[],
  deptId: number | undefined,
): U[] {
  if (deptId === undefined) return [...users]
  const scope = deptWithDescendants(depts, deptId)
  return users.filter((user) => user.deptId !== undefined && user.deptId !== null && scope.has(user.deptId))
}

/** The transfer's items: the chosen users first (from all users), then the offered ones not chosen. */
export function transferItems<U extends Pick<UserSimpleVO, 'id'>>(all: readonly U[], offered: readonly U[], chosenIds: readonly number[]): U[] {
  const chosen = new Set(chosenIds)
  return [...all.filter((user) => chosen.has(user.id)), ...offered.filter((user) => !chosen.has(user.id))]
}

/** The chosen users' records, in the order of the user list. */
export function chosenUsers<U extends Pick<UserSimpleVO, 'id'>>(all: readonly U[], chosenIds: readonly number[]): U[] {
  const chosen = new Set(chosenIds)
  return all.filter((user) => chosen.has(user.id))
}

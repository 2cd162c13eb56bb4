import { describe, expect, it } from 'vitest'

import { chosenUsers, deptWithDescendants, transferItems, usersOfDept } from '../userChoice'

// 100 school ─ 101 office
//            └ 102 IT ─ 103 apps ─ 10 class
//                     └ 104 network
const DEPTS = [
  { id: 100, parentId: 0 },
  { id: 101, parentId: 100 },
  { id: 102, parentId: 100 },
  { id: 103, parentId: 102 },
  { id: 104, parentId: 102 },
  { id: 10, parentId: 103 },
]
const USERS = [
  { id: 1, nickname: '王校长', deptId: 100 },
  { id: 2, nickname: '张老师', deptId: 103 },
  { id: 3, nickname: '刘主任', deptId: 101 },
  { id: 4, nickname: '李伟', deptId: 104 },
  { id: 5, nickname: '学生甲', deptId: 10 },
  { id: 6, nickname: '无部门', deptId: null },
]

describe('user picker', () => {
  it.each<[string, number | undefined, number[]]>([
    ['no department: everybody', undefined, [1, 2, 3, 4, 5, 6]],
    ['a department with its descendants', 102, [2, 4, 5]],
    ['a leaf department', 104, [4]],
    ['the root', 100, [1, 2, 3, 4, 5]],
  ])('%s', (_, deptId, ids) => {
    expect(usersOfDept(USERS, DEPTS, deptId).map((u) => u.id)).toEqual(ids)
  })

  it('ends on departments that form a cycle', () => {
    expect([...deptWithDescendants([{ id: 1, parentId: 2 }, { id: 2, parentId: 1 }], 1)].sort()).toEqual([1, 2])
  })

  it('keeps a chosen user of another department listed first', () => {
    const offered = usersOfDept(USERS, DEPTS, 101)
    expect(transferItems(USERS, offered, [4]).map((u) => u.id)).toEqual([4, 3])
  })

  it('hands the chosen users over in the order of the user list', () => {
    expect(chosenUsers(USERS, [5, 2, 4]).map((u) => u.id)).toEqual([2, 4, 5])
  })
})

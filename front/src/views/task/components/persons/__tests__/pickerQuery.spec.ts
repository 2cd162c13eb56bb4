import { describe, expect, it } from 'vitest'

import { assignConfirmText, assignedText, assignment, emptyFilters, NO_SESSION, studentQuery } from '../pickerQuery'

const PAGE = { pageNo: 1, pageSize: 10 }

describe('student picker query', () => {
  it.each([
    {
      name: 'students added to the task only: no session, no time range',
      filters: emptyFilters(),
      target: NO_SESSION,
      expected: { sessionId: '', createTime: [], startTime: null, endTime: null },
    },
    {
      name: 'a session and a range: the range ends are sent on their own too',
      filters: { ...emptyFilters(), username: '2024', className: '2024级软件技术2班', status: 0, createTime: ['2024-03-01 00:00:00', '2024-03-31 23:59:59'] },
      target: { sessionId: 7001, batch: '2024030514070900042' },
      expected: {
        sessionId: 7001,
        username: '2024',
        className: '2024级软件技术2班',
        status: 0,
        createTime: ['2024-03-01 00:00:00', '2024-03-31 23:59:59'],
        startTime: '2024-03-01 00:00:00',
        endTime: '2024-03-31 23:59:59',
      },
    },
  ])('$name', ({ filters, target, expected }) => {
    const query = studentQuery(filters, PAGE, 'T101', target)
    expect(query).toMatchObject({ ...PAGE, taskId: 'T101', userType: '2', nickname: '', mobile: '', deptId: undefined, ...expected })
  })

  it('assigns the chosen students with the session and batch the picker was opened for', () => {
    expect(assignment([101, 102, 103], 'T101', NO_SESSION)).toEqual({ studentIds: [101, 102, 103], sessionId: '', batch: '', taskId: 'T101' })
    expect(assignment([101], 'T101', { sessionId: 7001, batch: 'B1' })).toEqual({ studentIds: [101], sessionId: 7001, batch: 'B1', taskId: 'T101' })
  })

  it('counts the students in its texts', () => {
    expect(assignConfirmText(3)).toBe('已选中 3 个学生，是否确认分配？')
    expect(assignedText(3)).toBe('成功分配 3 个学生')
  })
})

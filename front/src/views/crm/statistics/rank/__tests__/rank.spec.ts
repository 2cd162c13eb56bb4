import { describe, expect, it } from 'vitest'

import { RANK_TABS, rankOptions } from '../rank'

describe('rankOptions', () => {
  const rows = [
    { nickname: '刘洋', deptName: '计算机应用教研室', count: 152300.25 },
    { nickname: '陈老师', deptName: '计算机应用教研室', count: 128600.5 },
    { nickname: '王芳', deptName: '计算机应用教研室', count: 96400 },
  ]

  it.each(RANK_TABS.map((tab) => ({ tab })))('$tab.label puts the first rank at the top and leaves the list as it was', ({ tab }) => {
    const listed = rows.map((row) => row.nickname)
    const options = rankOptions(rows, tab) as {
      yAxis: { name: string; data: string[] }
      xAxis: { name: string }
      series: Array<{ data: number[] }>
    }
    expect(options.yAxis.data).toEqual(['王芳', '陈老师', '刘洋'])
    expect(options.series[0]!.data).toEqual([96400, 128600.5, 152300.25])
    expect([options.yAxis.name, options.xAxis.name]).toEqual([tab.person, tab.figure])
    expect(rows.map((row) => row.nickname)).toEqual(listed)
  })
})

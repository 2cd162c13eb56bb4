import { describe, expect, it } from 'vitest'

import { backTarget, mainButtonLabel, singlePaperRoute, taskListHeading, taskStatusText } from '../taskListRules'

describe('the task list by exam mode', () => {
  it.each([
    [0, '请选择训练任务', '进入练习', '/index', '/examPaper/infoEnter'],
    [1, '请选择考试任务', '进入考试', '/index', '/examPaper/infoEnter'],
    [2, '高考模式', '进入练习', '/selfTraining', '/examPaper/paperInfo'],
    [3, '请选择冲刺任务', '进入练习', '/index', '/examPaper/infoEnter'],
    [4, '随机模式', '进入练习', '/selfTraining', '/examPaper/paperInfo'],
    [5, '模块分类', '进入练习', '/selfTraining', '/examPaper/paperInfo'],
    [6, 'AI智能组卷', '进入练习', '/selfTraining', '/examPaper/paperInfo'],
    [7, '任务列表', '进入练习', '/index', '/examPaper/paperInfo'],
    [-1, '任务列表', '进入练习', '/index', '/examPaper/paperInfo'],
  ])('mode %i: heading %s, button %s, back to %s, a single paper opens %s', (mode, heading, button, back, page) => {
    expect(taskListHeading(mode, false)).toBe(heading)
    expect(mainButtonLabel(mode, false)).toBe(button)
    expect(backTarget(mode)).toBe(back)
    expect(singlePaperRoute(mode).path).toBe(page)
  })

  it('shows "选择试卷" and "确定" while the paper chooser is open, except for the formal exam', () => {
    expect(taskListHeading(0, true)).toBe('选择试卷')
    expect(mainButtonLabel(0, true)).toBe('确定')
    expect(mainButtonLabel(1, true)).toBe('进入考试')
  })

  it.each([
    ['0', '待考'],
    ['1', '考试中'],
    ['2', '完成'],
    ['3', '未知状态'],
    [undefined, '未知状态'],
  ])('status %s reads %s', (status, text) => {
    expect(taskStatusText(status)).toBe(text)
  })
})

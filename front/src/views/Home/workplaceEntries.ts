// Demonstration entries of the workplace dashboard. They are fixed: the page asks no server.

export interface WorkplaceCounts {
  project: number
  access: number
  toDo: number
}

export interface ProjectEntry {
  name: string
  icon: string
  message: string
  personal: string
  time: string
}

export interface NoticeEntry {
  title: string
  type: string
  keys: string[]
  date: string
}

export interface ShortcutEntry {
  name: string
  icon: string
  url: string
}

export const WORKPLACE_COUNTS: WorkplaceCounts = { project: 40, access: 2340, toDo: 10 }

export const PROJECTS: readonly ProjectEntry[] = [
  { name: '考试任务', icon: 'ep:calendar', message: '期末上机考试的任务与场次', personal: '教务处', time: '2026-09-01' },
  { name: '题库建设', icon: 'ep:collection', message: '操作题与选择题的题目维护', personal: '信息技术组', time: '2026-09-03' },
  { name: '评分规则', icon: 'ep:checked', message: '各题型的自动评分规则', personal: '评分小组', time: '2026-09-05' },
  { name: '考场管理', icon: 'ep:monitor', message: '考场电脑与监考安排', personal: '考务办公室', time: '2026-09-08' },
  { name: '成绩分析', icon: 'ep:data-analysis', message: '各班成绩分布与试卷分析', personal: '教研室', time: '2026-09-10' },
  { name: '练习资源', icon: 'ep:reading', message: '自主训练与冲刺练习的试卷', personal: '信息技术组', time: '2026-09-12' },
]

export const NOTICES: readonly NoticeEntry[] = [
  { title: '本周六晚进行系统例行维护', type: '通知', keys: ['通知', '维护'], date: '2026-12-14' },
  { title: '期末上机考试安排已发布', type: '公告', keys: ['公告', '考试'], date: '2026-12-12' },
  { title: '请各位老师及时提交试卷', type: '提醒', keys: ['提醒', '试卷'], date: '2026-12-10' },
  { title: '新增操作题评分规则说明', type: '通知', keys: ['通知', '评分'], date: '2026-12-08' },
]

export const SHORTCUTS: readonly ShortcutEntry[] = [
  { name: '工作台', icon: 'ep:house', url: '/dashboard/workplace' },
  { name: '分析页', icon: 'ep:data-line', url: '/dashboard/analysis' },
  { name: '个人中心', icon: 'ep:user', url: '/user/profile' },
  { name: '岗位管理', icon: 'ep:postcard', url: '/system/post' },
  { name: '报表设计器', icon: 'ep:document', url: '/report/jmreport' },
  { name: '大屏设计器', icon: 'ep:data-board', url: '/report/goview' },
]

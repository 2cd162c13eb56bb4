// Which local-judge operation judges each question type of a paper: the suffix of
// judgementFor<type>. Types without one (the simulated system settings) are not judged here.

import type { SchemeRecord } from '@/views/examPaper/workspace/types'

export const JUDGE_TYPE_BY_SCHEME: Readonly<Record<string, string>> = {
  选择题: 'Choice',
  编程题: 'C',
  程序设计: 'Mysql',
  网络题: 'Brower',
  文件处理: 'File',
  文字: 'Word',
  演示: 'Pptx',
  图像处理: 'PS',
  表格: 'Excel',
  windows网络设置: 'EdgeDummy',
  邮箱: 'EmailDummy',
}

export function judgeTypeOf(spName: string): string | null {
  return Object.hasOwn(JUDGE_TYPE_BY_SCHEME, spName) ? JUDGE_TYPE_BY_SCHEME[spName]! : null
}

/** The paper's question types in the order they first appear in its schemes. */
export function distinctSchemeNames(schemes: readonly SchemeRecord[]): string[] {
  const names: string[] = []
  for (const scheme of schemes) {
    const name = typeof scheme.spName === 'string' ? scheme.spName : ''
    if (name !== '' && !names.includes(name)) names.push(name)
  }
  return names
}

/** Judging takes the bar to 90 %; the score's arrival takes it to 100 %. */
export function judgingProgress(done: number, total: number): number {
  return total === 0 ? 0 : Math.floor((done / total) * 90)
}

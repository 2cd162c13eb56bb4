// The question bank list and its editor.

import type { QuestionRecord } from '@/api/exam/question'
import { QuestionApi } from '@/api/exam/question'
import type { CrudListDescriptor, FieldOption } from '@/components/CrudList/types'

export const QUESTION_LEVELS: FieldOption[] = [
  { label: '简单', value: 0 },
  { label: '一般', value: 1 },
  { label: '困难', value: 2 },
]

export function levelText(value: unknown): string {
  return String(QUESTION_LEVELS.find((level) => level.value === Number(value))?.label ?? '')
}

/** The tree's filters, each "" until a node sets it. */
export const TREE_FILTERS = { specialtyName: '', courseName: '', subjectName: '' }

export type TreeFilters = typeof TREE_FILTERS

/**
 * The filters of a tree node from the names of its path: a specialty clears course and subject,
 * a course clears the subject, a subject sets all three.
 */
export function treeFilters(path: readonly string[]): TreeFilters {
  const [specialtyName = '', courseName = '', subjectName = ''] = path
  return { specialtyName, courseName, subjectName }
}

export const questionList: CrudListDescriptor<QuestionRecord> = {
  name: '试题列表',
  api: QuestionApi,
  permission: 'exam:question',
  filters: [],
  fixedQuery: { ...TREE_FILTERS },
  columns: [
    { field: 'quId', label: '试题编号' },
    { field: 'chapteridDictText', label: '试题名称', minWidth: 140, tooltip: true },
    { field: 'nickname', label: '用户昵称' },
    { field: 'quLevel', label: '难度', formatter: (_row, value) => levelText(value) },
    { field: 'status', label: '状态', kind: 'status' },
    { field: 'specialtyName', label: '专业', width: 120 },
    { field: 'quBankName', label: '课程', minWidth: 120 },
    { field: 'pointNames', label: '知识点', tooltip: true },
    { field: 'audit', label: '审核状态' },
    { field: 'resource', label: '来源' },
    { field: 'type', label: '类别', minWidth: 120 },
    { field: 'version', label: '试题版本' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  statusSwitch: { nameField: 'chapteridDictText' },
  actions: { edit: '修改 ', delete: false },
}

// The question editor: what a question is made of, its choices and its rules.

import type { KnowledgePoint, QuestionRecord, SpecialtyRow } from '@/api/exam/question'
import { QuestionApi } from '@/api/exam/question'
import type { CrudFormDescriptor, FieldOption } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

import { QUESTION_LEVELS } from './question'

/** What the editor's choices come from; filled when the editor opens. */
export interface EditorChoices {
  specialties: SpecialtyRow[]
  questionTypes: string[]
  points: KnowledgePoint[]
}

const named = (names: string[]): FieldOption[] => names.map((name) => ({ label: name, value: name }))

/** Names of the children of the node called `parentName` (one level below `parentOf`). */
function childNames(rows: SpecialtyRow[], parentName: string, parentOf: (row: SpecialtyRow) => boolean): string[] {
  const parent = rows.find((row) => row.name === parentName && parentOf(row))
  return parent ? rows.filter((row) => row.parentId === parent.id).map((row) => row.name) : []
}

export function questionForm(choices: EditorChoices, current: () => Partial<QuestionRecord>): CrudFormDescriptor<QuestionRecord> {
  const roots = () => choices.specialties.filter((row) => !choices.specialties.some((other) => other.id === row.parentId))
  const isRoot = (row: SpecialtyRow) => roots().includes(row)
  const courses = () => childNames(choices.specialties, current().specialtyName ?? '', isRoot)
  const subjects = () =>
    childNames(choices.specialties, current().quBankName ?? '', (row) => roots().some((root) => root.id === row.parentId))
  return {
    api: QuestionApi,
    width: '760',
    labelWidth: '90px',
    initial: () => ({
      id: undefined,
      chapteridDictText: '',
      spName: '',
      quLevel: undefined,
      status: EnableStatus.ENABLE,
      specialtyName: '',
      quBankName: '',
      subjectName: '',
      pointIds: '',
      keywords: '',
      content: '',
      analysis: '',
    }),
    fields: [
      { field: 'chapteridDictText', label: '试题名称', kind: 'input', placeholder: '请输入试题名称' },
      { field: 'spName', label: '题型', kind: 'select', options: () => named(choices.questionTypes) },
      { field: 'quLevel', label: '难度', kind: 'select', options: QUESTION_LEVELS },
      { field: 'specialtyName', label: '专业', kind: 'select', options: () => named(roots().map((row) => row.name)) },
      { field: 'quBankName', label: '课程', kind: 'select', options: () => named(courses()) },
      { field: 'subjectName', label: '科目', kind: 'select', options: () => named(subjects()) },
      { field: 'pointIds', label: '知识点', kind: 'select' },
      { field: 'keywords', label: '关键字', kind: 'input', placeholder: '多个关键字用英文逗号分隔' },
      { field: 'content', label: '题干', kind: 'textarea', placeholder: '请输入题干', props: { rows: 4 } },
      { field: 'analysis', label: '解析', kind: 'textarea', placeholder: '请输入解析', props: { rows: 3 } },
      { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    ],
    rules: {
      chapteridDictText: [{ required: true, message: '试题名称不能为空', trigger: 'blur' }],
      spName: [{ required: true, message: '请选择题型', trigger: 'change' }],
      quLevel: [{ required: true, message: '请选择难度', trigger: 'change' }],
      specialtyName: [{ required: true, message: '请选择专业', trigger: 'change' }],
      quBankName: [{ required: true, message: '请选择课程', trigger: 'change' }],
    },
  }
}

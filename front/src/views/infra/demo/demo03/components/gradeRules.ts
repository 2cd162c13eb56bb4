// A student's class is optional in the normal and inner layouts; once one of its two fields is
// filled, both are needed.

import type { FormItemRule } from 'element-plus'

import type { Demo03GradeVO } from '@/api/infra/demo/demo03'

const filled = (value: unknown) => value !== undefined && value !== null && String(value).trim() !== ''

/** The message for `field` of the class, or undefined when the class is acceptable. */
export function gradeFieldError(grade: Pick<Demo03GradeVO, 'name' | 'teacher'>, field: 'name' | 'teacher'): string | undefined {
  const started = filled(grade.name) || filled(grade.teacher)
  if (!started || filled(grade[field])) return undefined
  return field === 'name' ? '名字不能为空' : '班主任不能为空'
}

/** The class form's rules, reading the class as it is when validated. */
export function gradeRules(grade: () => Pick<Demo03GradeVO, 'name' | 'teacher'>): Record<'name' | 'teacher', FormItemRule[]> {
  const rule = (field: 'name' | 'teacher'): FormItemRule => ({
    trigger: 'blur',
    validator: (_rule, _value, callback) => {
      const message = gradeFieldError(grade(), field)
      callback(message === undefined ? undefined : new Error(message))
    },
  })
  return { name: [rule('name')], teacher: [rule('teacher')] }
}

// The course and class lists under the erp layout's student list, and their dialogs: both follow
// the student clicked in the list above them.

import type { InjectionKey, Ref } from 'vue'

import { Demo03CourseApi, Demo03GradeApi } from '@/api/infra/demo/demo03'
import type { Demo03CourseVO, Demo03GradeVO } from '@/api/infra/demo/demo03'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

/** The student clicked in the erp list (undefined before a click and after it left the list). */
export const CURRENT_STUDENT: InjectionKey<Ref<number | undefined>> = Symbol('demo03CurrentStudent')

/** Shown by " 新增 " of a sub-list while no student is chosen. */
export const NO_STUDENT = '请选择一个学生'

const subList: Omit<CrudListDescriptor, 'name' | 'api' | 'columns'> = {
  permission: 'infra:demo03-student',
  striped: true,
  embedded: { field: 'studentId' },
  searchButtons: false,
  filters: [],
}

export const demo03CourseList: CrudListDescriptor<Demo03CourseVO> = {
  ...subList,
  name: '学生课程',
  api: Demo03CourseApi,
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '名字', tooltip: true },
    { field: 'score', label: '分数' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const demo03GradeList: CrudListDescriptor<Demo03GradeVO> = {
  ...subList,
  name: '学生班级',
  api: Demo03GradeApi,
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '名字', tooltip: true },
    { field: 'teacher', label: '班主任' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

const studentRule = [{ required: true, message: '学生编号不能为空', trigger: 'blur' }]

export const demo03CourseForm: CrudFormDescriptor<Demo03CourseVO> = {
  api: Demo03CourseApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, studentId: undefined, name: '', score: undefined }),
  fields: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'score', label: '分数', kind: 'input', placeholder: '请输入分数' },
  ],
  rules: {
    studentId: studentRule,
    name: [{ required: true, message: '名字不能为空', trigger: 'blur' }],
    score: [{ required: true, message: '分数不能为空', trigger: 'blur' }],
  },
}

export const demo03GradeForm: CrudFormDescriptor<Demo03GradeVO> = {
  api: Demo03GradeApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, studentId: undefined, name: '', teacher: '' }),
  fields: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'teacher', label: '班主任', kind: 'input', placeholder: '请输入班主任' },
  ],
  rules: {
    studentId: studentRule,
    name: [{ required: true, message: '名字不能为空', trigger: 'blur' }],
    teacher: [{ required: true, message: '班主任不能为空', trigger: 'blur' }],
  },
}

// The student list and form shared by the normal, inner and erp layouts of the code generator.

import { Demo03StudentApi } from '@/api/infra/demo/demo03'
import type { Demo03StudentVO } from '@/api/infra/demo/demo03'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { richTextRequired } from '@/utils/richText'

import { descriptionColumn, MILLISECONDS, personColumns, PERSON_FILTERS } from '../personFields'

export const demo03StudentList: CrudListDescriptor<Demo03StudentVO> = {
  name: '学生',
  api: Demo03StudentApi,
  permission: 'infra:demo03-student',
  striped: true,
  filters: PERSON_FILTERS,
  columns: [
    ...personColumns<Demo03StudentVO>(),
    { field: 'birthday', label: '出生日期', kind: 'date' },
    descriptionColumn<Demo03StudentVO>(),
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const demo03StudentForm: CrudFormDescriptor<Demo03StudentVO> = {
  api: Demo03StudentApi,
  labelWidth: '100px',
  width: '800',
  initial: () => ({ id: undefined, name: '', sex: undefined, birthday: undefined, description: '' }),
  fields: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'sex', label: '性别', kind: 'dictRadio', dictType: DICT_TYPE.SYSTEM_USER_SEX },
    { field: 'birthday', label: '出生日期', kind: 'date', placeholder: '选择出生日期', props: MILLISECONDS },
    { field: 'description', label: '简介', kind: 'input' },
  ],
  rules: {
    name: [{ required: true, message: '名字不能为空', trigger: 'blur' }],
    sex: [{ required: true, message: '性别不能为空', trigger: 'blur' }],
    birthday: [{ required: true, message: '出生日期不能为空', trigger: 'blur' }],
    description: [richTextRequired('简介不能为空')],
  },
}

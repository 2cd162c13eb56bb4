// The contact list and form: the single-table layout of the code generator.

import { Demo01ContactApi } from '@/api/infra/demo/demo01'
import type { Demo01ContactVO } from '@/api/infra/demo/demo01'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { richTextRequired } from '@/utils/richText'

import { descriptionColumn, MILLISECONDS, personColumns, PERSON_FILTERS } from '../personFields'

export const demo01ContactList: CrudListDescriptor<Demo01ContactVO> = {
  name: '示例联系人',
  api: Demo01ContactApi,
  permission: 'infra:demo01-contact',
  striped: true,
  filters: PERSON_FILTERS,
  columns: [
    ...personColumns<Demo01ContactVO>(),
    { field: 'birthday', label: '出生年', kind: 'date' },
    descriptionColumn<Demo01ContactVO>(),
    { field: 'avatar', label: '头像' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const demo01ContactForm: CrudFormDescriptor<Demo01ContactVO> = {
  api: Demo01ContactApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', sex: undefined, birthday: undefined, description: '', avatar: '' }),
  fields: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'sex', label: '性别', kind: 'dictRadio', dictType: DICT_TYPE.SYSTEM_USER_SEX },
    { field: 'birthday', label: '出生年', kind: 'date', placeholder: '选择出生年', props: MILLISECONDS },
    { field: 'description', label: '简介', kind: 'input' },
    { field: 'avatar', label: '头像', kind: 'input' },
  ],
  rules: {
    name: [{ required: true, message: '名字不能为空', trigger: 'blur' }],
    sex: [{ required: true, message: '性别不能为空', trigger: 'blur' }],
    birthday: [{ required: true, message: '出生年不能为空', trigger: 'blur' }],
    description: [richTextRequired('简介不能为空')],
  },
}

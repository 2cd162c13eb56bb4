// Process expressions: list and form.
import { ProcessExpressionCrud } from '@/api/bpm/processExpression'
import type { ProcessExpressionVO } from '@/api/bpm/processExpression'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const processExpressionList: CrudListDescriptor<ProcessExpressionVO> = {
  name: '流程表达式',
  api: ProcessExpressionCrud,
  permission: 'bpm:process-expression',
  filters: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '名字' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'expression', label: '表达式', minWidth: 280 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const processExpressionForm: CrudFormDescriptor<ProcessExpressionVO> = {
  api: ProcessExpressionCrud,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', status: EnableStatus.ENABLE, expression: '' }),
  fields: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'expression', label: '表达式', kind: 'textarea', placeholder: '请输入表达式' },
  ],
  rules: {
    name: [{ required: true, message: '名字不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
    expression: [{ required: true, message: '表达式不能为空', trigger: 'blur' }],
  },
}

// Tools a chat model may call (function calling).

import { ToolApi } from '@/api/ai/model/tool'
import type { ToolVO } from '@/api/ai/model/tool'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const toolList: CrudListDescriptor<ToolVO> = {
  name: '工具列表',
  api: ToolApi,
  permission: 'ai:tool',
  filters: [
    { field: 'name', label: '工具名称', kind: 'input', placeholder: '请输入工具名称' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '工具编号' },
    { field: 'name', label: '工具名称' },
    { field: 'description', label: '工具描述', minWidth: 200 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const toolForm: CrudFormDescriptor<ToolVO> = {
  api: ToolApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', description: '', status: EnableStatus.ENABLE }),
  fields: [
    { field: 'name', label: '工具名称', kind: 'input', placeholder: '请输入工具名称' },
    { field: 'description', label: '工具描述', kind: 'textarea', placeholder: '请输入工具描述' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '工具名称不能为空', trigger: 'blur' }],
  },
}

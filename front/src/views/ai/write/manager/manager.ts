// Every user's written texts, reviewed and deleted by administrators.

import { deleteWrite, getWritePage } from '@/api/ai/write'
import type { WriteVO } from '@/api/ai/write'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const writeList: CrudListDescriptor<WriteVO> = {
  name: '写作列表',
  api: { page: getWritePage, delete: deleteWrite },
  permission: 'ai:write',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'type', label: '写作类型', kind: 'dictSelect', dictType: DICT_TYPE.AI_WRITE_TYPE, placeholder: '请选择写作类型' },
    { field: 'platform', label: '平台', kind: 'dictSelect', dictType: DICT_TYPE.AI_PLATFORM, valueType: 'str', placeholder: '请选择平台' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 80 },
    { field: 'userId', label: '用户' },
    { field: 'type', label: '写作类型', kind: 'dict', dictType: DICT_TYPE.AI_WRITE_TYPE },
    { field: 'platform', label: '平台', kind: 'dict', dictType: DICT_TYPE.AI_PLATFORM, minWidth: 100 },
    { field: 'model', label: '模型', minWidth: 120 },
    { field: 'prompt', label: '生成内容提示', minWidth: 180, tooltip: true },
    { field: 'generatedContent', label: '生成的内容', minWidth: 180, tooltip: true },
    { field: 'originalContent', label: '原文', minWidth: 180, tooltip: true },
    { field: 'length', label: '长度', kind: 'dict', dictType: DICT_TYPE.AI_WRITE_LENGTH },
    { field: 'format', label: '格式', kind: 'dict', dictType: DICT_TYPE.AI_WRITE_FORMAT },
    { field: 'tone', label: '语气', kind: 'dict', dictType: DICT_TYPE.AI_WRITE_TONE },
    { field: 'language', label: '语言', kind: 'dict', dictType: DICT_TYPE.AI_WRITE_LANGUAGE },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'errorMessage', label: '错误信息', minWidth: 160, tooltip: true },
  ],
}

// The segments of one knowledge document, each edited in a small dialog.

import { KnowledgeSegmentApi } from '@/api/ai/knowledge/segment'
import type { KnowledgeSegmentVO } from '@/api/ai/knowledge/segment'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { switchConfirm } from '../document/document'

export const segmentList: CrudListDescriptor<KnowledgeSegmentVO> = {
  name: '分段列表',
  api: KnowledgeSegmentApi,
  permission: 'ai:knowledge',
  embedded: { field: 'documentId' },
  filters: [
    { field: 'documentId', label: '文档编号', kind: 'input', placeholder: '请输入文档编号' },
    { field: 'status', label: '是否启用', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择是否启用' },
  ],
  columns: [
    { field: 'id', label: '分段编号' },
    { field: 'content', label: '切片内容', minWidth: 250, tooltip: true },
    { field: 'contentLength', label: '字符数' },
    { field: 'tokens', label: 'token 数量' },
    { field: 'retrievalCount', label: '召回次数' },
    { field: 'status', label: '是否启用', kind: 'status' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  statusSwitch: { nameField: '', confirmText: switchConfirm('该分段'), disabledWithoutUpdate: true },
}

export const segmentForm: CrudFormDescriptor<KnowledgeSegmentVO> = {
  api: KnowledgeSegmentApi,
  width: '800',
  labelWidth: '100px',
  initial: () => ({ id: undefined, documentId: undefined, content: '' }),
  fields: [{ field: 'content', label: '切片内容', kind: 'textarea', placeholder: '请输入切片内容', props: { rows: 6 } }],
  rules: { content: [{ required: true, message: '切片内容不能为空', trigger: 'blur' }] },
}

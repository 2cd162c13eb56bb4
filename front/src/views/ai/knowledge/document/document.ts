// The documents of one knowledge base; documents are added and re-split in the document wizard.

import { KnowledgeDocumentApi } from '@/api/ai/knowledge/document'
import type { KnowledgeDocumentVO } from '@/api/ai/knowledge/document'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

/** The confirm text of an enabled switch: the kit says "停用" where these pages say "禁用". */
export function switchConfirm(noun: string): (action: string, name: string) => string {
  return (action, name) => `确认要"${action === '启用' ? '启用' : '禁用'}"${name ? `"${name}"` : ''}${noun}吗?`
}

export const documentList: CrudListDescriptor<KnowledgeDocumentVO> = {
  name: '知识库文档列表',
  api: KnowledgeDocumentApi,
  permission: 'ai:knowledge',
  embedded: { field: 'knowledgeId' },
  filters: [
    { field: 'name', label: '文件名称', kind: 'input', placeholder: '请输入文件名称' },
    { field: 'status', label: '是否启用', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择是否启用' },
  ],
  columns: [
    { field: 'id', label: '文档编号' },
    { field: 'name', label: '文件名称', minWidth: 180, tooltip: true },
    { field: 'contentLength', label: '字符数' },
    { field: 'tokens', label: 'Token 数' },
    { field: 'segmentMaxTokens', label: '分片最大 Token 数', minWidth: 140 },
    { field: 'retrievalCount', label: '召回次数' },
    { field: 'status', label: '是否启用', kind: 'status' },
    { field: 'createTime', label: '上传时间', kind: 'date' },
  ],
  statusSwitch: { confirmText: switchConfirm('文档'), disabledWithoutUpdate: true },
  actions: { edit: false },
}

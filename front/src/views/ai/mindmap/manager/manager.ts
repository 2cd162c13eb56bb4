// Every user's mind maps, reviewed, previewed and deleted by administrators.

import { deleteMindMap, getMindMapPage } from '@/api/ai/mindmap'
import type { MindMapVO } from '@/api/ai/mindmap'
import type { CrudListDescriptor } from '@/components/CrudList/types'

export const mindMapList: CrudListDescriptor<MindMapVO> = {
  name: '思维导图列表',
  api: { page: getMindMapPage, delete: deleteMindMap },
  permission: 'ai:mind-map',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'prompt', label: '提示词', kind: 'input', placeholder: '请输入提示词' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 80 },
    { field: 'userId', label: '用户' },
    { field: 'prompt', label: '提示词', minWidth: 180 },
    { field: 'generatedContent', label: '思维导图' },
    { field: 'model', label: '模型', minWidth: 120 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'errorMessage', label: '错误信息', minWidth: 160, tooltip: true },
  ],
}

// Every user's pictures, reviewed, published and deleted by administrators.

import { ImageAdminApi } from '@/api/ai/image'
import type { ImageVO } from '@/api/ai/image'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const imageList: CrudListDescriptor<ImageVO> = {
  name: '绘画列表',
  api: ImageAdminApi,
  permission: 'ai:image',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'platform', label: '平台', kind: 'dictSelect', dictType: DICT_TYPE.AI_PLATFORM, valueType: 'str', placeholder: '请选择平台' },
    { field: 'status', label: '绘画状态', kind: 'dictSelect', dictType: DICT_TYPE.AI_IMAGE_STATUS, placeholder: '请选择绘画状态' },
    { field: 'publicStatus', label: '是否发布', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool', placeholder: '请选择是否发布' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 80 },
    { field: 'picUrl', label: '图片', width: 110 },
    { field: 'userId', label: '用户' },
    { field: 'platform', label: '平台', kind: 'dict', dictType: DICT_TYPE.AI_PLATFORM, minWidth: 120 },
    { field: 'model', label: '模型', minWidth: 140 },
    { field: 'status', label: '绘画状态', kind: 'dict', dictType: DICT_TYPE.AI_IMAGE_STATUS },
    { field: 'publicStatus', label: '是否发布' },
    { field: 'prompt', label: '提示词', minWidth: 180, tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'width', label: '宽度' },
    { field: 'height', label: '高度' },
    { field: 'errorMessage', label: '错误信息', minWidth: 160, tooltip: true },
    { field: 'taskId', label: '任务编号', minWidth: 100 },
  ],
}

// Every user's songs, reviewed, published and deleted by administrators.

import { MusicAdminApi } from '@/api/ai/music'
import type { MusicVO } from '@/api/ai/music'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const musicList: CrudListDescriptor<MusicVO> = {
  name: '音乐列表',
  api: MusicAdminApi,
  permission: 'ai:music',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'title', label: '音乐名称', kind: 'input', placeholder: '请输入音乐名称' },
    { field: 'status', label: '音乐状态', kind: 'dictSelect', dictType: DICT_TYPE.AI_MUSIC_STATUS, placeholder: '请选择音乐状态' },
    { field: 'generateMode', label: '生成模式', kind: 'dictSelect', dictType: DICT_TYPE.AI_GENERATE_MODE, placeholder: '请选择生成模式' },
    { field: 'publicStatus', label: '是否发布', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool', placeholder: '请选择是否发布' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 80 },
    { field: 'title', label: '音乐名称', minWidth: 140 },
    { field: 'userId', label: '用户' },
    { field: 'status', label: '音乐状态', kind: 'dict', dictType: DICT_TYPE.AI_MUSIC_STATUS },
    { field: 'model', label: '模型', minWidth: 100 },
    { field: 'content', label: '内容', minWidth: 180 },
    { field: 'duration', label: '时长（秒）' },
    { field: 'prompt', label: '提示词', minWidth: 180, tooltip: true },
    { field: 'lyric', label: '歌词', minWidth: 180, tooltip: true },
    { field: 'gptDescriptionPrompt', label: '描述', minWidth: 180, tooltip: true },
    { field: 'generateMode', label: '生成模式', kind: 'dict', dictType: DICT_TYPE.AI_GENERATE_MODE },
    { field: 'tags', label: '风格标签', minWidth: 120, formatter: (row) => (row.tags ?? []).join('、') },
    { field: 'publicStatus', label: '是否发布' },
    { field: 'taskId', label: '任务编号', minWidth: 100 },
    { field: 'errorMessage', label: '错误信息', minWidth: 160, tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

// The point records of every member (read-only).

import { PointRecordApi } from '@/api/member/point/record'
import type { PointRecordVO } from '@/api/member/point/record'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const pointRecordList: CrudListDescriptor<PointRecordVO> = {
  name: '积分记录',
  api: PointRecordApi,
  permission: 'member:point-record',
  actions: { create: false, edit: false, delete: false },
  filters: [
    { field: 'nickname', label: '用户', kind: 'input', placeholder: '请输入用户昵称' },
    { field: 'bizType', label: '业务类型', kind: 'dictSelect', dictType: DICT_TYPE.MEMBER_POINT_BIZ_TYPE, placeholder: '请选择业务类型' },
    { field: 'title', label: '积分标题', kind: 'input', placeholder: '请输入积分标题' },
    { field: 'createDate', label: '获得时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', width: 180 },
    { field: 'createTime', label: '获得时间', kind: 'date', width: 180 },
    { field: 'nickname', label: '用户', width: 200 },
    { field: 'point', label: '获得积分', minWidth: 100 },
    { field: 'totalPoint', label: '总积分', minWidth: 100 },
    { field: 'title', label: '标题', minWidth: 120 },
    { field: 'description', label: '描述', minWidth: 160 },
    { field: 'bizId', label: '业务编码', minWidth: 100 },
    { field: 'bizType', label: '业务类型', kind: 'dict', dictType: DICT_TYPE.MEMBER_POINT_BIZ_TYPE, minWidth: 110 },
  ],
}

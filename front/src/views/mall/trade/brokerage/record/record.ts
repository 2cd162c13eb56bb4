// The commission records: read only.

import { BrokerageRecordApi } from '@/api/mall/trade/brokerage/record'
import type { BrokerageRecordVO } from '@/api/mall/trade/brokerage/record'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { fenToYuan } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'

export const brokerageRecordList: CrudListDescriptor<BrokerageRecordVO> = {
  name: '佣金记录',
  api: BrokerageRecordApi,
  permission: 'trade:brokerage-record',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'bizType', label: '业务类型', kind: 'dictSelect', dictType: DICT_TYPE.BROKERAGE_RECORD_BIZ_TYPE, placeholder: '请选择业务类型' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.BROKERAGE_RECORD_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 60 },
    { field: 'userId', label: '用户编号', minWidth: 80 },
    { field: 'userAvatar', label: '头像', width: 70 },
    { field: 'userNickname', label: '昵称', minWidth: 80 },
    { field: 'bizType', label: '业务类型', kind: 'dict', dictType: DICT_TYPE.BROKERAGE_RECORD_BIZ_TYPE, minWidth: 110 },
    { field: 'bizId', label: '业务编号', minWidth: 80 },
    { field: 'title', label: '标题', minWidth: 110 },
    { field: 'price', label: '金额', minWidth: 80, formatter: (row) => `￥${fenToYuan(row.price)}` },
    { field: 'description', label: '说明', minWidth: 160, tooltip: true },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.BROKERAGE_RECORD_STATUS, minWidth: 85 },
    { field: 'unfreezeTime', label: '解冻时间', kind: 'date' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { create: false, edit: false, delete: false },
}

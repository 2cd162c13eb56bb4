// The message list of the chosen account.

import { crudApi } from '@/api/crud'
import type { MessageVO } from '@/api/mp/message'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { accountScopedList } from '../components/accountScope'

export const messageList: CrudListDescriptor<MessageVO> = {
  name: '公众号消息',
  api: crudApi<MessageVO>('/mp/message'),
  permission: 'mp:message',
  ...accountScopedList(),
  filters: [
    { field: 'type', label: '消息类型', kind: 'dictSelect', dictType: DICT_TYPE.MP_MESSAGE_TYPE, valueType: 'str', placeholder: '请选择消息类型', initial: 'text' },
    { field: 'openid', label: '用户标识', kind: 'input', placeholder: '请输入用户标识' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'createTime', label: '发送时间', kind: 'date' },
    { field: 'type', label: '消息类型', width: 80 },
    { field: 'sendFrom', label: '发送方', width: 80 },
    { field: 'openid', label: '用户标识', width: 300 },
    { field: 'content', label: '内容' },
  ],
  actions: { edit: false, delete: false },
}

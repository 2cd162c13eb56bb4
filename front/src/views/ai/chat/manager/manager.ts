// Every user's conversations and messages, reviewed and deleted by administrators.

import { ChatConversationAdminApi } from '@/api/ai/chat/conversation'
import type { ChatConversationVO } from '@/api/ai/chat/conversation'
import { ChatMessageAdminApi } from '@/api/ai/chat/message'
import type { ChatMessageVO } from '@/api/ai/chat/message'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const conversationList: CrudListDescriptor<ChatConversationVO> = {
  name: '对话列表',
  api: ChatConversationAdminApi,
  permission: 'ai:chat-conversation',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'title', label: '聊天编号', kind: 'input', placeholder: '请输入聊天编号' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '对话编号', minWidth: 100 },
    { field: 'title', label: '对话标题', minWidth: 180 },
    { field: 'userId', label: '用户' },
    { field: 'roleName', label: '角色', minWidth: 120 },
    { field: 'model', label: '模型标识', minWidth: 140 },
    { field: 'messageCount', label: '消息数' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'temperature', label: '温度参数' },
    { field: 'maxTokens', label: '回复 Token 数', minWidth: 120 },
    { field: 'maxContexts', label: '上下文数量' },
  ],
}

export const messageList: CrudListDescriptor<ChatMessageVO> = {
  name: '消息列表',
  api: ChatMessageAdminApi,
  permission: 'ai:chat-message',
  filters: [
    { field: 'conversationId', label: '对话编号', kind: 'input', placeholder: '请输入对话编号' },
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '消息编号', minWidth: 100 },
    { field: 'conversationId', label: '对话编号' },
    { field: 'userId', label: '用户' },
    { field: 'roleName', label: '角色', minWidth: 120 },
    { field: 'type', label: '消息类型' },
    { field: 'model', label: '模型标识', minWidth: 140 },
    { field: 'content', label: '消息内容', width: 300, tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'replyId', label: '回复消息编号', minWidth: 110 },
    { field: 'useContext', label: '携带上下文', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING },
  ],
}

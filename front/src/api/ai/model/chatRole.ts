import { crudApi } from '@/api/crud'
import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A chat role: a model with a setting, knowledge bases and tools. */
export interface ChatRoleVO {
  id?: number
  modelId?: number | null
  modelName?: string
  name: string
  avatar: string
  category: string
  sort?: number
  description: string
  systemMessage: string
  publicStatus: boolean
  status: number
  knowledgeIds: number[]
  toolIds: number[]
}

export const ChatRoleApi = crudApi<ChatRoleVO>('/ai/chat-role')

export const getChatRoleCategoryList = () => request.get<string[]>({ url: '/ai/chat-role/category-list' })

/** The user's own roles (publicStatus false) or the public ones (true). */
export const getMyPage = (params: object) => request.get<PageResult<ChatRoleVO>>({ url: '/ai/chat-role/my-page', params })

export const createMy = (data: ChatRoleVO) => request.post<Id>({ url: '/ai/chat-role/create-my', data })

export const updateMy = (data: ChatRoleVO) => request.put<boolean>({ url: '/ai/chat-role/update-my', data })

export const deleteMy = (id: Id) => request.delete<boolean>({ url: '/ai/chat-role/delete-my', params: { id } })

import { crudApi } from '@/api/crud'
import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

export interface NotifyMessageVO {
  id: number
  userType: number
  userId: number
  templateId: number
  templateCode: string
  templateNickname: string
  templateContent: string
  templateParams: unknown
  templateType: number
  readStatus: boolean
  readTime?: number | string | null
  createTime: number | string
}

/** Every in-site message (administration). */
export const NotifyMessageApi = crudApi<NotifyMessageVO>('/system/notify-message')

/** The signed-in user's own messages. */
export const getMyNotifyMessagePage = (params: object) =>
  request.get<PageResult<NotifyMessageVO>>({ url: '/system/notify-message/my-page', params })

/** Marks messages read in one request: the ids travel as repeated `ids` keys. */
export function updateNotifyMessageRead(ids: Id[]): Promise<boolean> {
  const query = new URLSearchParams(ids.map((id) => ['ids', String(id)]))
  return request.put<boolean>({ url: `/system/notify-message/update-read?${query.toString()}` })
}

export const updateAllNotifyMessageRead = () => request.put<boolean>({ url: '/system/notify-message/update-all-read' })

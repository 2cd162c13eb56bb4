import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** An announcement pushed to the signed-in users. */
export interface NoticeVO {
  id?: number
  title: string
  /** `SYSTEM_NOTICE_TYPE`. */
  type?: number
  /** Rich text. */
  content: string
  /** `COMMON_STATUS`. */
  status?: number
  remark: string
  createTime?: number | string
}

export const NoticeApi = crudApi<NoticeVO>('/system/notice')

/** Pushes a notice to the signed-in users. */
export const pushNotice = (id: Id) => request.post<boolean>({ url: `/system/notice/push?id=${encodeURIComponent(String(id))}` })

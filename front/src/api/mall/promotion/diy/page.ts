import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A storefront page: a template's (templateId set) or a free custom one. */
export interface DiyPageVO {
  id?: number
  templateId?: number
  name: string
  remark?: string
  previewPicUrls: string[]
  /** The page document as JSON text (components/DiyEditor/document.ts reads and writes it). */
  property?: string
  createTime?: number
}

export const DiyPageApi = crudApi<DiyPageVO>('/promotion/diy-page')

/** The page with its document. */
export function getDiyPageProperty(id: number | string): Promise<DiyPageVO> {
  return request.get<DiyPageVO>({ url: '/promotion/diy-page/get-property', params: { id } })
}

/** Stores the page's document (`property`, JSON text) as sent. */
export function updateDiyPageProperty(data: DiyPageVO): Promise<boolean> {
  return request.put<boolean>({ url: '/promotion/diy-page/update-property', data })
}

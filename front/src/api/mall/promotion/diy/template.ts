import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'
import type { DiyPageVO } from './page'

/** A decoration template; exactly one is in use by the storefront. */
export interface DiyTemplateVO {
  id?: number
  name: string
  used?: boolean
  usedTime?: number | null
  remark?: string
  previewPicUrls: string[]
  /** The template's basic settings (its tab bar) as a page document in JSON text. */
  property?: string
  createTime?: number
}

/** A template with its document and its pages with theirs. */
export interface DiyTemplatePropertyVO extends DiyTemplateVO {
  pages: DiyPageVO[]
}

export const DiyTemplateApi = crudApi<DiyTemplateVO>('/promotion/diy-template')

/** Makes the template the one the storefront uses. */
export function useDiyTemplate(id: number | string): Promise<boolean> {
  return request.put<boolean>({ url: '/promotion/diy-template/use', params: { id } })
}

/** The template with its document and its pages. */
export function getDiyTemplateProperty(id: number | string): Promise<DiyTemplatePropertyVO> {
  return request.get<DiyTemplatePropertyVO>({ url: '/promotion/diy-template/get-property', params: { id } })
}

/** Stores the template's document (`property`, JSON text) as sent. */
export function updateDiyTemplateProperty(data: DiyTemplateVO): Promise<boolean> {
  return request.put<boolean>({ url: '/promotion/diy-template/update-property', data })
}

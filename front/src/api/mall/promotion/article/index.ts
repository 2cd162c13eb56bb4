import { crudApi } from '@/api/crud'

/** An article of the storefront, optionally linked to one product. */
export interface ArticleVO {
  id?: number
  categoryId?: number
  title: string
  author: string
  /** The cover picture. */
  picUrl: string
  introduction: string
  browseCount?: number
  sort: number
  status: number
  /** The linked product; 0 when none. */
  spuId: number
  recommendHot: boolean
  recommendBanner: boolean
  /** HTML of the rich-text editor. */
  content: string
  createTime?: number
}

export const ArticleApi = crudApi<ArticleVO>('/promotion/article')

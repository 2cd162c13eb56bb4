import { crudApi } from '@/api/crud'

/** A category of the storefront's articles. */
export interface ArticleCategoryVO {
  id?: number
  name: string
  picUrl: string
  /** `COMMON_STATUS`: 0 enabled. */
  status: number
  sort: number
  createTime?: number
}

/** Article categories under /promotion/article-category; the article pages read "list-all-simple". */
export const ArticleCategoryApi = crudApi<ArticleCategoryVO>('/promotion/article-category', { simpleList: 'list-all-simple' })

export const getSimpleArticleCategoryList = () => ArticleCategoryApi.simpleList()

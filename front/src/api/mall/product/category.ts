import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A product category: two levels, `parentId` 0 at the top. */
export interface CategoryVO {
  id?: number
  parentId: number
  name: string
  /** The picture of the mobile category page. */
  picUrl: string
  sort?: number
  /** `COMMON_STATUS`. */
  status: number
  createTime?: string | number
}

/** The category tree under /product/category, read whole by "list". */
export const CategoryApi = crudApi<CategoryVO>('/product/category')

/** The categories matching the filters (all of them without), e.g. {parentId: 0} for the top level. */
export const getCategoryList = (params: object = {}) => request.get<CategoryVO[]>({ url: '/product/category/list', params })

// Process categories: the `code` is what models and definitions carry as their category.
import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

export interface CategoryVO {
  id?: number
  name: string
  code: string
  description?: string
  /** `COMMON_STATUS`: 0 enabled. */
  status: number
  sort?: number
  createTime?: number
}

const crud = crudApi<CategoryVO>('/bpm/category')

export const CategoryApi = {
  getCategoryPage: (params: object) => crud.page(params),
  /** All categories, in their order. */
  getCategorySimpleList: () => request.get<CategoryVO[]>({ url: '/bpm/category/simple-list' }),
  getCategory: (id: Id) => crud.get(id),
  createCategory: (data: CategoryVO) => crud.create(data),
  updateCategory: (data: CategoryVO) => crud.update(data),
  /** Stores the shown order: the ids in that order. */
  updateCategorySortBatch: (ids: Id[]) =>
    request.put<boolean>({ url: '/bpm/category/update-sort-batch', params: { ids: ids.join(',') } }),
  deleteCategory: (id: Id) => crud.delete(id),
}

/** The calls the list page and form dialog use. */
export const CategoryCrud = crud

import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'

/** A job position. */
export interface PostVO {
  id?: number
  name: string
  code: string
  sort?: number
  /** `COMMON_STATUS`: 0 enabled, 1 disabled. */
  status: number
  remark: string
  createTime?: string
}

/** The post calls under /system/post; the spreadsheet comes from "export". */
export const PostApi = crudApi<PostVO>('/system/post', { export: 'export' })

export const getPostPage = (params: object) => PostApi.page(params)
export const getSimplePostList = () => PostApi.simpleList()
export const getPost = (id: Id) => PostApi.get(id)
export const createPost = (data: PostVO) => PostApi.create(data)
export const updatePost = (data: PostVO) => PostApi.update(data)
export const deletePost = (id: Id) => PostApi.delete(id)
export const exportPost = (params: object) => PostApi.export(params)

import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

import type { NewsItemVO } from '../draft'

export const getFreePublishPage = (params: object) => request.get<PageResult<NewsItemVO>>({ url: '/mp/free-publish/page', params })
export const submitFreePublish = (accountId: number, mediaId: string) =>
  request.post<string>({ url: '/mp/free-publish/submit', params: { accountId, mediaId } })
export const deleteFreePublish = (accountId: number, articleId: string) =>
  request.delete<boolean>({ url: '/mp/free-publish/delete', params: { accountId, articleId } })

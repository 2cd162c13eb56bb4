import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** An article of a news list as the draft editor edits it. */
export interface ArticleVO {
  title: string
  thumbMediaId: string
  author: string
  digest: string
  showCoverPic: string
  content: string
  contentSourceUrl: string
  needOpenComment: string
  onlyFansCanComment: string
  thumbUrl: string
  picUrl?: string
  url?: string
}

/** A draft or published item: its articles under content.newsItem. */
export interface NewsItemVO {
  mediaId?: string
  articleId?: string
  content?: { newsItem?: ArticleVO[] }
}

export const getDraftPage = (params: object) => request.get<PageResult<NewsItemVO>>({ url: '/mp/draft/page', params })
export const createDraft = (accountId: number, articles: ArticleVO[]) =>
  request.post<string>({ url: '/mp/draft/create', params: { accountId }, data: { articles } })
/** The body is the bare list of articles. */
export const updateDraft = (accountId: number, mediaId: string, articles: ArticleVO[]) =>
  request.put<boolean>({ url: '/mp/draft/update', params: { accountId, mediaId }, data: articles })
export const deleteDraft = (accountId: number, mediaId: string) =>
  request.delete<boolean>({ url: '/mp/draft/delete', params: { accountId, mediaId } })

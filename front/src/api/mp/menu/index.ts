import { request } from '@/config/axios'
import type { NewsArticle } from '@/views/mp/components/types'

/** A menu record as the server keeps it: the reply fields flat, the tree by `parentId`. */
export interface MenuVO {
  id?: number
  parentId?: number
  accountId?: number
  name: string
  menuKey?: string
  type?: string
  url?: string
  miniProgramAppId?: string
  miniProgramPagePath?: string
  articleId?: string
  replyMessageType?: string
  replyContent?: string | null
  replyMediaId?: string | null
  replyMediaUrl?: string | null
  replyTitle?: string | null
  replyDescription?: string | null
  replyThumbMediaId?: string | null
  replyThumbMediaUrl?: string | null
  replyArticles?: NewsArticle[]
  replyMusicUrl?: string | null
  replyHqMusicUrl?: string | null
  children?: MenuVO[]
}

export const getMenuList = (accountId: number) => request.get<MenuVO[]>({ url: '/mp/menu/list', params: { accountId } })
export const saveMenu = (accountId: number, menus: MenuVO[]) => request.post<boolean>({ url: '/mp/menu/save', data: { accountId, menus } })
export const deleteMenu = (accountId: number) => request.delete<boolean>({ url: '/mp/menu/delete', params: { accountId } })

// The custom menu as the page edits it: a tree of at most 3 top menus with at most 5 sub menus
// each, every menu carrying its click reply as a reply record. The server keeps a flat list with
// the reply fields spread out; these functions convert between the two and keep the selection.

import type { MenuVO } from '@/api/mp/menu'
import { handleTree } from '@/utils/tree'

import type { NewsArticle, Reply } from '../components/types'
import { ReplyType, emptyReply } from '../components/types'

export const MAX_TOP_MENUS = 3
export const MAX_SUB_MENUS = 5
export const TOP_NAME_MAX = 4
export const SUB_NAME_MAX = 7

type ReplyFields =
  | 'replyMessageType'
  | 'replyContent'
  | 'replyMediaId'
  | 'replyMediaUrl'
  | 'replyTitle'
  | 'replyDescription'
  | 'replyThumbMediaId'
  | 'replyThumbMediaUrl'
  | 'replyArticles'
  | 'replyMusicUrl'
  | 'replyHqMusicUrl'

/**
 * A menu in the editor: the record's own fields, its sub menus and its reply. A menu that opens an
 * article keeps that article's list as its own `replyArticles`, apart from the reply's articles.
 */
export type MenuNode = Omit<MenuVO, ReplyFields | 'children'> & { reply: Reply; children?: MenuNode[]; replyArticles?: NewsArticle[] }

/** The kind whose menu opens a published article instead of answering with a reply. */
export const ARTICLE_KIND = 'article_view_limited'

/** The menu kinds, in the order the editor offers them. */
export const MENU_KINDS = [
  { value: 'view', label: '跳转网页' },
  { value: 'miniprogram', label: '跳转小程序' },
  { value: 'click', label: '点击回复' },
  { value: ARTICLE_KIND, label: '跳转图文消息' },
  { value: 'scancode_push', label: '扫码直接返回结果' },
  { value: 'scancode_waitmsg', label: '扫码回复' },
  { value: 'pic_sysphoto', label: '系统拍照发图' },
  { value: 'pic_photo_or_album', label: '拍照或者相册' },
  { value: 'pic_weixin', label: '微信相册' },
  { value: 'location_select', label: '选择地理位置' },
] as const

/** The kinds whose click is answered with the menu's reply. */
export const REPLY_KINDS: readonly string[] = ['click', 'scancode_waitmsg']

const NOT_OWN: ReadonlySet<string> = new Set<string>([
  'replyMessageType', 'replyContent', 'replyMediaId', 'replyMediaUrl', 'replyTitle', 'replyDescription',
  'replyThumbMediaId', 'replyThumbMediaUrl', 'replyArticles', 'replyMusicUrl', 'replyHqMusicUrl', 'reply', 'children',
])

/** A menu's own fields: neither its reply (in either form) nor its sub menus. */
function ownFields(menu: MenuVO | MenuNode): Omit<MenuVO, ReplyFields | 'children'> {
  return Object.fromEntries(Object.entries(menu).filter(([key]) => !NOT_OWN.has(key))) as Omit<MenuVO, ReplyFields | 'children'>
}

function replyOf(record: MenuVO, accountId: number): Reply {
  return {
    ...emptyReply(accountId, record.replyMessageType as ReplyType),
    content: record.replyContent ?? null,
    mediaId: record.replyMediaId ?? null,
    url: record.replyMediaUrl ?? null,
    title: record.replyTitle ?? null,
    description: record.replyDescription ?? null,
    thumbMediaId: record.replyThumbMediaId ?? null,
    thumbMediaUrl: record.replyThumbMediaUrl ?? null,
    articles: record.replyArticles ?? [],
    musicUrl: record.replyMusicUrl ?? null,
    hqMusicUrl: record.replyHqMusicUrl ?? null,
  }
}

/** The server's flat list as the editor's tree; records whose parent is not listed are top menus. */
export function menuTreeOf(records: readonly MenuVO[], accountId: number): MenuNode[] {
  const nodes = records.map((record) => ({
    ...ownFields(record),
    ...(record.type === ARTICLE_KIND && record.replyArticles ? { replyArticles: record.replyArticles } : {}),
    reply: replyOf(record, accountId),
  }))
  return handleTree(nodes) as MenuNode[]
}

function recordOf(menu: MenuNode): MenuVO {
  const reply = menu.reply
  return {
    ...ownFields(menu),
    replyMessageType: reply.type,
    replyContent: reply.content,
    replyMediaId: reply.mediaId,
    replyMediaUrl: reply.url,
    replyTitle: reply.title,
    replyDescription: reply.description,
    replyThumbMediaId: reply.thumbMediaId,
    replyThumbMediaUrl: reply.thumbMediaUrl,
    // The chosen article of an article menu would be lost under its (empty) reply's articles.
    replyArticles: menu.type === ARTICLE_KIND && menu.replyArticles ? menu.replyArticles : reply.articles,
    replyMusicUrl: reply.musicUrl,
    replyHqMusicUrl: reply.hqMusicUrl,
  }
}

/** The tree as the save request's `menus`: `children` only on top menus that have sub menus. */
export function menusForSave(tree: readonly MenuNode[]): MenuVO[] {
  return tree.map((top) => {
    const record = recordOf(top)
    if (top.children && top.children.length > 0) record.children = top.children.map(recordOf)
    return record
  })
}

export function canAddTopMenu(tree: readonly MenuNode[]): boolean {
  return tree.length < MAX_TOP_MENUS
}

export function canAddSubMenu(top: MenuNode | undefined): boolean {
  return (top?.children?.length ?? 0) < MAX_SUB_MENUS
}

export function nameMaxLength(isParent: boolean): number {
  return isParent ? TOP_NAME_MAX : SUB_NAME_MAX
}

export function newTopMenu(accountId: number): MenuNode {
  return { name: '菜单名称', children: [], reply: emptyReply(accountId, ReplyType.Text) }
}

export function newSubMenu(accountId: number): MenuNode {
  return { name: '子菜单名称', reply: emptyReply(accountId, ReplyType.Text) }
}

/** Where the selection stands. */
export enum Level {
  Undefined = '0',
  Parent = '1',
  Child = '2',
}

export const MENU_NOT_SELECTED = '__MENU_NOT_SELECTED__'

export interface MenuSelection {
  /** "__MENU_NOT_SELECTED__", a top index ("1") or top and sub index ("1-0"). */
  activeIndex: string
  /** The top menu whose sub menus show; −1 for none. */
  parentIndex: number
  level: Level
  topIndex: number
  subIndex: number
}

export const NOTHING_SELECTED: MenuSelection = Object.freeze({
  activeIndex: MENU_NOT_SELECTED,
  parentIndex: -1,
  level: Level.Undefined,
  topIndex: -1,
  subIndex: -1,
})

export function topSelection(index: number): MenuSelection {
  return { activeIndex: String(index), parentIndex: index, level: Level.Parent, topIndex: index, subIndex: -1 }
}

export function subSelection(topIndex: number, subIndex: number): MenuSelection {
  return { activeIndex: `${topIndex}-${subIndex}`, parentIndex: topIndex, level: Level.Child, topIndex, subIndex }
}

/** Where the entry at `index` stands once the entry at `from` has been moved to `to`. */
export function indexAfterMove(index: number, from: number, to: number): number {
  if (index === from) return to
  if (from < index && index <= to) return index - 1
  if (to <= index && index < from) return index + 1
  return index
}

/** The top menu that holds the selection `activeIndex` ("1" or "1-0"), if any. */
export function activeTopIndex(activeIndex: string): number | undefined {
  if (activeIndex === MENU_NOT_SELECTED) return undefined
  const top = Number(activeIndex.split('-')[0])
  return Number.isInteger(top) && top >= 0 ? top : undefined
}

/**
 * The top menu to select after a top menu was dragged from `from` to `to`: the one that held the
 * selection, at its new place; with nothing selected, none.
 */
export function topAfterDrop(activeIndex: string, from: number, to: number): number | undefined {
  const top = activeTopIndex(activeIndex)
  return top === undefined ? undefined : indexAfterMove(top, from, to)
}

/** The tree without the selected menu (a top menu goes with its sub menus). */
export function removeSelected(tree: readonly MenuNode[], selection: MenuSelection): MenuNode[] {
  if (selection.level === Level.Parent) return tree.filter((_, index) => index !== selection.topIndex)
  if (selection.level === Level.Child) {
    return tree.map((top, index) =>
      index === selection.topIndex ? { ...top, children: (top.children ?? []).filter((_, sub) => sub !== selection.subIndex) } : top,
    )
  }
  return [...tree]
}

/** The selected menu of the tree, if any. */
export function selectedMenu(tree: readonly MenuNode[], selection: MenuSelection): MenuNode | undefined {
  if (selection.level === Level.Parent) return tree[selection.topIndex]
  if (selection.level === Level.Child) return tree[selection.topIndex]?.children?.[selection.subIndex]
  return undefined
}

export const MULTI_ARTICLE_WARNING = '您选择的是多图文，将默认跳转第一篇'

/** A published item's articles as the menu keeps them (the summary becomes the description). */
export function articlesOfPublished(articles: ReadonlyArray<{ title?: string; digest?: string; picUrl?: string; url?: string }>): NewsArticle[] {
  return articles.map((article) => ({ title: article.title, description: article.digest, picUrl: article.picUrl, url: article.url }))
}

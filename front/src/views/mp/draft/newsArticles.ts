// The article list of a draft as the news form edits it: at most eight articles, reordered by
// swapping with a neighbour, and the selection that follows each change.

import type { ArticleVO } from '@/api/mp/draft'

export const MAX_ARTICLES = 8

/** A new article: every field the empty text. */
export function newArticle(): ArticleVO {
  return {
    title: '', thumbMediaId: '', author: '', digest: '', showCoverPic: '', content: '',
    contentSourceUrl: '', needOpenComment: '', onlyFansCanComment: '', thumbUrl: '',
  }
}

export interface ArticleButtons {
  down: boolean
  up: boolean
  remove: boolean
}

/** The buttons under the article at `index` of `count`; a lone article has none. */
export function articleButtons(index: number, count: number, isCreating: boolean): ArticleButtons {
  if (count <= 1) return { down: false, up: false, remove: false }
  return { down: index < count - 1, up: index > 0, remove: isCreating }
}

export function canAddArticle(count: number, isCreating: boolean): boolean {
  return isCreating && count < MAX_ARTICLES
}

/** Swaps the article at `index` with the one `step` away (−1 up, 1 down); it stays selected. */
export function moveArticle<T>(list: T[], index: number, step: -1 | 1): number {
  const other = index + step
  if (other < 0 || other >= list.length) return index
  const moved = list[index]!
  list[index] = list[other]!
  list[other] = moved
  return other
}

/**
 * Removes the article at `index` and answers the selection: the first article when the removed one
 * was selected, the same article at its new place when it stood behind the removed one.
 */
export function removeArticle<T>(list: T[], index: number, selected: number): number {
  list.splice(index, 1)
  if (selected === index) return 0
  return selected > index ? selected - 1 : selected
}

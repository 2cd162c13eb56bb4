// Articles from the library, the draft box or the published list carry their cover as thumbUrl;
// the news preview shows picUrl.

import type { NewsItemVO } from '@/api/mp/draft'

export function withPictures<T extends NewsItemVO>(items: readonly T[]): T[] {
  return items.map((item) => {
    const articles = item.content?.newsItem
    if (!articles) return item
    return { ...item, content: { ...item.content, newsItem: articles.map((article) => ({ ...article, picUrl: article.thumbUrl })) } }
  })
}

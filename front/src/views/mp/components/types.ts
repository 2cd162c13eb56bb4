// The shared value sets and records of the official-account pages.

/** The kinds of reply an operator composes. */
export enum ReplyType {
  News = 'news',
  Image = 'image',
  Voice = 'voice',
  Video = 'video',
  Music = 'music',
  Text = 'text',
}

/** Where the article picker reads: the published list or the draft box. */
export enum NewsType {
  Published = '1',
  Draft = '2',
}

/** Message kinds ("shortvideo" is shown as a video). */
export enum MsgType {
  Event = 'event',
  Text = 'text',
  Voice = 'voice',
  Image = 'image',
  Video = 'video',
  Link = 'link',
  Location = 'location',
  Music = 'music',
  News = 'news',
}

/** One article of a news list. */
export interface NewsArticle {
  title?: string
  url?: string
  picUrl?: string
  thumbUrl?: string
  description?: string
  digest?: string
}

/** A reply as the editor edits it and as it is sent or stored. */
export interface Reply {
  accountId: number
  type: ReplyType
  name: string | null
  content: string | null
  mediaId: string | null
  url: string | null
  title: string | null
  description: string | null
  thumbMediaId: string | null
  thumbMediaUrl: string | null
  musicUrl: string | null
  hqMusicUrl: string | null
  introduction: string | null
  articles: NewsArticle[]
}

/** An empty reply of `type` for the account: every other field null, no articles. */
export function emptyReply(accountId: number, type: ReplyType): Reply {
  return {
    accountId, type, name: null, content: null, mediaId: null, url: null, title: null, description: null,
    thumbMediaId: null, thumbMediaUrl: null, musicUrl: null, hqMusicUrl: null, introduction: null, articles: [],
  }
}

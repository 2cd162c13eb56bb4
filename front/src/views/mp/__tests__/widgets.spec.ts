import { describe, expect, it } from 'vitest'

import { eventKeyText, eventText, isKnownMessageType } from '../components/messageText'
import { markerAddress, staticMapAddress } from '../components/location'
import { keptScrollTop, mergeChatPage } from '../message/chatPage'
import { replyToSend } from '../message/sendReply'
import { ReplyTabCache, clearedReply } from '../components/replyCache'
import { safeHref } from '../components/safeLink'
import { ReplyType, emptyReply } from '../components/types'
import { uploadRefusal } from '../components/uploadCheck'

const MB = 1024 * 1024

describe('upload checks', () => {
  it.each([
    ['a voice file of 3 MB', 'voice', 'audio/mpeg', 3 * MB, '上传语音大小不能超过2M!'],
    ['a picture of type image/webp', 'image', 'image/webp', 10, '上传图片格式不对!'],
    ['a picture of exactly 2 MB', 'image', 'image/png', 2 * MB, undefined],
    ['a picture one byte over 2 MB', 'image', 'image/png', 2 * MB + 1, '上传图片大小不能超过2M!'],
    ['a too large file of the wrong type: the type first', 'video', 'video/webm', 50 * MB, '上传视频格式不对!'],
    ['a video of 10 MB', 'video', 'video/mp4', 10 * MB, undefined],
    ['an AMR clip', 'voice', 'audio/amr', 1000, undefined],
  ] as const)('%s', (_name, kind, type, size, refusal) => {
    expect(uploadRefusal(kind, { type, size })).toBe(refusal)
  })
})

describe('event texts', () => {
  it.each([
    ['subscribe', '关注', 'success', false],
    ['unsubscribe', '取消关注', 'danger', false],
    ['CLICK', '点击菜单', undefined, true],
    ['VIEW', '点击菜单链接', undefined, true],
    ['scancode_push', '扫码结果', undefined, true],
    ['scancode_waitmsg', '扫码结果', undefined, true],
    ['pic_sysphoto', '系统拍照发图', undefined, false],
    ['pic_photo_or_album', '拍照或者相册', undefined, false],
    ['pic_weixin', '微信相册', undefined, false],
    ['location_select', '选择地理位置', undefined, false],
    ['MASSSENDJOBFINISH', '未知事件类型', 'danger', false],
    ['toString', '未知事件类型', 'danger', false],
  ])('%s → %s', (event, text, tagType, showKey) => {
    const shown = eventText(event)
    expect(shown.text).toBe(text)
    expect(shown.tagType).toBe(tagType)
    expect(shown.showKey === true).toBe(showKey)
  })

  it('a key is shown in 【】', () => {
    expect(eventKeyText('EXAM')).toBe(' 【EXAM】 ')
  })

  it.each([['shortvideo', true], ['news', true], ['miniprogrampage', false], [undefined, false]])('type %s known: %s', (type, known) => {
    expect(isKnownMessageType(type)).toBe(known)
  })
})

describe('link check', () => {
  it.each([
    ['https://www.xinghe.edu.cn/a?b=1', 'https://www.xinghe.edu.cn/a?b=1'],
    ['HTTP://example.com', 'HTTP://example.com'],
    ['javascript:alert(1)', undefined],
    [' javascript:alert(1)', undefined],
    ['JaVaScRiPt:alert(1)', undefined],
    ['data:text/html,<script>alert(1)</script>', undefined],
    ['//evil.example/x', undefined],
    ['/relative/path', undefined],
    ['', undefined],
    [null, undefined],
  ])('%j → %j', (address, href) => {
    expect(safeHref(address)).toBe(href)
  })
})

describe('location addresses', () => {
  const settings = { key: '', markerUrl: 'https://map.example/marker', staticUrl: 'https://map.example/ws/staticmap/v2/' }
  const point = { locationX: 23.1291, locationY: 113.2644, label: '实训楼 A 座' }

  it('the marker page takes the longitude as pointx and the latitude as pointy', () => {
    const address = new URL(markerAddress(point, settings))
    expect(address.origin + address.pathname).toBe('https://map.example/marker')
    expect(Object.fromEntries(address.searchParams)).toEqual({
      type: 'marker', isopeninfowin: '1', markertype: '1', pointx: '113.2644', pointy: '23.1291', name: '实训楼 A 座',
    })
  })

  it('the static map has a blue marker A, zoom 10, 250*180 and the key', () => {
    const address = new URL(staticMapAddress(point, 'TEST1-TEST2-TEST3-TEST4-TEST5-TEST6', settings))
    expect(address.pathname).toBe('/ws/staticmap/v2/')
    expect(Object.fromEntries(address.searchParams)).toEqual({
      zoom: '10', markers: 'color:blue|label:A|23.1291,113.2644', key: 'TEST1-TEST2-TEST3-TEST4-TEST5-TEST6', size: '250*180',
    })
  })
})

describe('reply editor tab cache', () => {
  it('text typed, a move to 图片 and back shows the text again; a new tab starts empty but for the account', () => {
    const cache = new ReplyTabCache()
    const typed = { ...emptyReply(7, ReplyType.Text), content: '你好' }
    const image = cache.switchTab(typed, ReplyType.Text, ReplyType.Image)
    expect(image).toEqual(emptyReply(7, ReplyType.Image))
    const picked = { ...image, mediaId: 'MEDIA_1', url: 'https://x/a.png' }
    const back = cache.switchTab(picked, ReplyType.Image, ReplyType.Text)
    expect(back.content).toBe('你好')
    expect(cache.switchTab(back, ReplyType.Text, ReplyType.Image).mediaId).toBe('MEDIA_1')
  })

  it('clear() empties the current reply and keeps its type and account, not the cache', () => {
    const cache = new ReplyTabCache()
    const text = { ...emptyReply(3, ReplyType.Text), content: '保留' }
    const music = cache.switchTab(text, ReplyType.Text, ReplyType.Music)
    expect(clearedReply({ ...music, title: '校歌' })).toEqual(emptyReply(3, ReplyType.Music))
    expect(cache.switchTab(emptyReply(3, ReplyType.Music), ReplyType.Music, ReplyType.Text).content).toBe('保留')
  })
})

describe('chat pages', () => {
  const page = (from: number, count: number) => Array.from({ length: count }, (_, i) => from - i)

  it.each([
    ['a full page of 14 may have more', 14, true],
    ['13 entries are the last page', 13, false],
    ['an empty page is the last', 0, false],
  ])('%s', (_name, count, hasMore) => {
    expect(mergeChatPage([], page(100, count)).hasMore).toBe(hasMore)
  })

  it('an older page goes in front, oldest first', () => {
    const first = mergeChatPage([], [30, 29, 28], 3)
    const second = mergeChatPage(first.list, [27, 26], 3)
    expect(second).toEqual({ list: [26, 27, 28, 29, 30], hasMore: false })
  })

  it('a missing page counts as empty', () => {
    expect(mergeChatPage([1], null)).toEqual({ list: [1], hasMore: false })
  })

  it('the reader keeps their place less 100 pixels', () => {
    expect(keptScrollTop(1500, 900)).toBe(500)
  })
})

describe('sending a reply', () => {
  it('a news reply of three articles sends the first only, on a copy', () => {
    const articles = [{ title: '一' }, { title: '二' }, { title: '三' }]
    const reply = { ...emptyReply(1, ReplyType.News), articles }
    const { data, cut } = replyToSend(reply)
    expect(cut).toBe(true)
    expect(data.articles).toEqual([{ title: '一' }])
    expect(reply.articles).toHaveLength(3)
  })

  it.each([
    ['one article', ReplyType.News, 1, false],
    ['a text', ReplyType.Text, 0, false],
  ])('%s is sent as it is', (_name, type, count, cut) => {
    const reply = { ...emptyReply(1, type), articles: Array.from({ length: count }, (_, i) => ({ title: String(i) })) }
    expect(replyToSend(reply)).toEqual({ data: reply, cut })
  })
})

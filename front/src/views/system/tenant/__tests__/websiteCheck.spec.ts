import { describe, expect, it } from 'vitest'

import { getWebsiteStatus } from '@/api/system/tenant'

import { specialtyTree } from '../components/courseRows'
import { checkLevel, checkTimeText, isCheckableWebsite, websiteStatusText } from '../websiteCheck'

describe('checkTimeText', () => {
  it.each([
    [13, 5, 9, '01:05:09 PM'],
    [0, 30, 0, '12:30:00 AM'],
    [12, 7, 3, '12:07:03 PM'],
    [0, 7, 3, '12:07:03 AM'],
    [11, 59, 59, '11:59:59 AM'],
    [23, 0, 1, '11:00:01 PM'],
  ])('%i:%i:%i local time reads %s', (hours, minutes, seconds, text) => {
    expect(checkTimeText(new Date(2026, 11, 17, hours, minutes, seconds))).toBe(text)
  })

  it('the cell text is the answer, a blank and the time', () => {
    expect(websiteStatusText('弱', new Date(2026, 0, 1, 13, 5, 9))).toBe('弱 01:05:09 PM')
  })
})

describe('checkLevel', () => {
  it.each([
    ['强', 'success'],
    ['弱', 'warning'],
    ['无法连接', 'error'],
    ['', 'error'],
  ])('%j is a %s notification', (answer, level) => {
    expect(checkLevel(answer)).toBe(level)
  })
})

describe('isCheckableWebsite', () => {
  it.each([
    ['exam.xinghe.edu.cn', true],
    ['http://a/b?c#d', true],
    ['../x', true],
    ['..', false],
    ['.', false],
    ['', false],
    [undefined, false],
  ])('%j → %s', (website, checkable) => {
    expect(isCheckableWebsite(website)).toBe(checkable)
  })
})

describe('getWebsiteStatus', () => {
  it.each([
    ['http://a/b?c#d', '/exam/authorize/get-ip-status/http%3A%2F%2Fa%2Fb%3Fc%23d'],
    ['../x', '/exam/authorize/get-ip-status/..%2Fx'],
    ['exam.xinghe.edu.cn', '/exam/authorize/get-ip-status/exam.xinghe.edu.cn'],
  ])('%j goes out as one segment', async (website, path) => {
    const { request } = await import('@/config/axios')
    const seen: string[] = []
    const original = request.get
    request.get = (async (option: { url?: string }) => {
      seen.push(option.url ?? '')
      return '强'
    }) as typeof request.get
    try {
      await getWebsiteStatus(website)
    } finally {
      request.get = original
    }
    expect(seen).toEqual([path])
  })
})

describe('specialtyTree', () => {
  it('hangs every root, orphans included, under the synthetic root 0', () => {
    const tree = specialtyTree([
      { id: 1, parentId: 0, name: '计算机应用' },
      { id: 11, parentId: 1, name: '计算机应用基础' },
      { id: 7, parentId: 99, name: '孤立课程' },
    ])
    expect(tree).toHaveLength(1)
    expect(tree[0]).toMatchObject({ id: 0, name: '专业-课程-题型' })
    expect(tree[0]!.children!.map((node) => node.id)).toEqual([1, 7])
    expect(tree[0]!.children![0]!.children!.map((node) => node.id)).toEqual([11])
  })
})

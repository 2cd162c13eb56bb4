import { describe, expect, it } from 'vitest'

import { isBlankHtml, richTextRequired } from '../richText'

describe('isBlankHtml', () => {
  it.each([
    ['<p><br></p>', true],
    ['', true],
    ['<p>&nbsp; </p><p><br/></p>', true],
    [undefined, true],
    ['<p>机房维护</p>', false],
    ['<p><img src="http://127.0.0.1/a.png"></p>', false],
    ['<p> 0 </p>', false],
  ])('%j is blank: %s', (html, blank) => {
    expect(isBlankHtml(html)).toBe(blank)
  })
})

describe('richTextRequired', () => {
  const check = (value: unknown) =>
    new Promise<string | undefined>((resolve) => {
      const rule = richTextRequired('公告内容不能为空')
      ;(rule.validator as (rule: unknown, value: unknown, callback: (error?: Error) => void) => void)(rule, value, (error) => resolve(error?.message))
    })

  it.each([
    ['<p><br></p>', '公告内容不能为空'],
    ['<p>期末考试安排</p>', undefined],
  ])('%j gives %j', async (value, message) => {
    expect(await check(value)).toBe(message)
  })
})

import { describe, expect, it } from 'vitest'

import { importAlertText } from '../importAlert'

describe('importAlertText', () => {
  it.each([
    {
      result: { createCustomerNames: ['甲公司', '乙学校'], updateCustomerNames: ['丙中心'], failureCustomerNames: { 丁集团: '客户名称已存在' } },
      text: '上传成功数量：2;< 甲公司 >< 乙学校 >更新成功数量：1;< 丙中心 >更新失败数量：1;< 丁集团: 客户名称已存在 >',
    },
    { result: {}, text: '上传成功数量：0;更新成功数量：0;更新失败数量：0;' },
    {
      // A name holding markup stays text.
      result: { createCustomerNames: ['<img src=x onerror=alert(1)>'] },
      text: '上传成功数量：1;< <img src=x onerror=alert(1)> >更新成功数量：0;更新失败数量：0;',
    },
  ])('$text', ({ result, text }) => {
    expect(importAlertText(result)).toBe(text)
  })
})

import { describe, expect, it } from 'vitest'

import { cleanOutline, svgDataAddress } from '../outline'

describe('cleanOutline', () => {
  it.each([
    ['a numbered item', '## 1. Spring', '## Spring'],
    ['bold words', '### **Java** 基础', '### Java 基础'],
    ['emphasis, strike and code marks', '- _a_ ~~b~~ `c`', '- a b c'],
    ['a quote mark and the ends of HTML tags', '> <img src=x onerror=alert(1)>', ' <img src=x onerror=alert(1)'],
    ['two numbered markers', '1. 2. 步骤', '步骤'],
    ['a plain heading', '# C 语言', '# C 语言'],
  ])('removes %s', (_case, line, drawn) => {
    expect(cleanOutline(line)).toBe(drawn)
  })

  it('drops every line that holds a code fence and keeps the others in order', () => {
    expect(cleanOutline('```markdown\n# 标题\n## 1. 一\n```')).toBe('# 标题\n## 一')
  })
})

describe('svgDataAddress', () => {
  it('puts the XML declaration before the drawing and percent-encodes the whole document', () => {
    const address = svgDataAddress('<svg><text>#1 & 50%</text></svg>')
    expect(address.startsWith('data:image/svg+xml;charset=utf-8,')).toBe(true)
    const document = decodeURIComponent(address.slice('data:image/svg+xml;charset=utf-8,'.length))
    expect(document).toBe('<?xml version="1.0" standalone="no"?>\r\n<svg><text>#1 & 50%</text></svg>')
    expect(address).not.toMatch(/[#%&<> ](?![0-9A-F]{2})/)
  })
})

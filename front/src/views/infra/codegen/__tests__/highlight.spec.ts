import { describe, expect, it } from 'vitest'

import { highlightCode, languageOf } from '../highlight'

describe('highlighting a generated file', () => {
  it.each([
    ['a/B.java', 'public class B {}', 'hljs-keyword'],
    ['a/b.vue', 'public class B {}', 'hljs-keyword'],
    ['a/b.xml', 'public class B {}', 'hljs-keyword'],
    ['a/b.ts', 'const a: number = 1', 'hljs-keyword'],
    ['a/b.js', 'const a = 1', 'hljs-keyword'],
    ['sql/sql.sql', 'SELECT 1', 'hljs-keyword'],
  ])('%s is highlighted with a grammar', (path, code, marker) => {
    expect(highlightCode(path, code)).toContain(marker)
  })

  it.each([
    ['a/b.yaml', 'label: <b>&"\'', 'label: &lt;b&gt;&amp;&quot;&#39;'],
    ['Makefile', '<x>', '&lt;x&gt;'],
  ])('an unknown extension (%s) is escaped plain text', (path, code, shown) => {
    expect(highlightCode(path, code)).toBe(shown)
  })

  it('an empty file shows a non-breaking space', () => {
    expect(highlightCode('a/b.java', '')).toBe('&nbsp;')
    expect(highlightCode('a/b.yaml', '')).toBe('&nbsp;')
  })

  it.each([
    ['a/b/c.java', 'java'],
    ['a.b/c', ''],
    ['noext', ''],
  ])('the language of %s is %j', (path, language) => {
    expect(languageOf(path)).toBe(language)
  })
})

import { describe, expect, it } from 'vitest'
import { createI18n } from 'vue-i18n'

import { compileMessage, compileMessages } from '../../../scripts/precompiledMessages'
import en from '../lang/en'
import zhCN from '../lang/zh-CN'

type Messages = { [key: string]: unknown }

/** Every message key of a tree, dotted. */
function keysOf(messages: Messages, path = ''): string[] {
  return Object.entries(messages).flatMap(([key, value]) => {
    const at = path === '' ? key : `${path}.${key}`
    return typeof value === 'string' ? [at] : keysOf(value as Messages, at)
  })
}

type Translate = (key: string, values?: Record<string, unknown>) => string

/** A translator over `messages` (its keys are not typed: they are read from the files). */
function translator(messages: Messages): Translate {
  const create = createI18n as unknown as (options: Record<string, unknown>) => { global: { t: Translate } }
  const i18n = create({ legacy: false, locale: 'x', messages: { x: messages }, missingWarn: false, fallbackWarn: false })
  return (key, values = {}) => i18n.global.t(key, values)
}

describe('precompiled language files', () => {
  it.each([
    ['zh-CN', zhCN],
    ['en', en],
  ])('format every %s message as the texts themselves do', (_lang, messages) => {
    const fromTexts = translator(messages as Messages)
    const fromTrees = translator(compileMessages(messages as Messages))
    const values = { count: 3, name: '王芳', num: 2, total: 10, n: 1 }
    for (const key of keysOf(messages as Messages)) {
      expect(fromTrees(key, values), key).toBe(fromTexts(key, values))
    }
  })

  it('formats named parameters and literal braces from the compiled form', () => {
    const t = translator(compileMessages({ a: { b: '共 {total} 条', c: "{'{'}name{'}'}" } }))
    expect(t('a.b', { total: 7 })).toBe('共 7 条')
    expect(t('a.c')).toBe('{name}')
  })

  it('fails the build on a message that does not compile, naming it', () => {
    expect(() => compileMessages({ login: { title: '登录 {name' } })).toThrow(/login\.title/)
    expect(() => compileMessage('{ }', 'x')).toThrow(/message x does not compile/)
  })
})

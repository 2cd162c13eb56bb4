import { describe, expect, it } from 'vitest'

import {
  ENTRY_LINK_ID,
  entryAsPreload,
  signInFrameMarkup,
  signInFrameScript,
} from '../../../scripts/signInFrame'
import { INITIAL_LOGIN_MODE, loginFields } from '../../views/Login/loginModes'
import { LOGIN_TEXTS } from '../../views/Login/loginTexts'

const ENTRY = '<script type="module" crossorigin src="/assets/index-abc.js"></script>'

describe('the entry page of a build', () => {
  it('fetches the entry module through a preload link instead of running it from a tag', () => {
    const page = entryAsPreload(`<head>${ENTRY}<link rel="stylesheet" href="/assets/index.css"></head>`)
    expect(page).toBe(
      `<head><link rel="modulepreload" crossorigin href="/assets/index-abc.js" id="${ENTRY_LINK_ID}">` +
        '<link rel="stylesheet" href="/assets/index.css"></head>',
    )
  })

  it.each([
    ['no entry tag', '<head></head>', 0],
    ['two entry tags', `<head>${ENTRY}${ENTRY}</head>`, 2],
  ])('refuses a page with %s', (_case, page, count) => {
    expect(() => entryAsPreload(page)).toThrow(`the entry page has ${count} entry module tags, not one`)
  })
})

describe('the sign-in frame', () => {
  it('shows the page\'s own texts and one input per field of the first login mode', () => {
    const markup = signInFrameMarkup('/assets/mark.svg')
    for (const text of [LOGIN_TEXTS.headerStrip, LOGIN_TEXTS.cardTitle, LOGIN_TEXTS.loginButton, LOGIN_TEXTS.exitButton]) {
      expect(markup).toContain(`>${text}<`)
    }
    const fields = loginFields(INITIAL_LOGIN_MODE)
    expect(markup.match(/class="sif-input"/g)).toHaveLength(fields.length)
    for (const field of fields) expect(markup).toContain(`<span class="sif-label">${field.label}</span>`)
    expect(markup).toContain('src="/assets/mark.svg"')
  })

  it('escapes the mark\'s address in the markup', () => {
    expect(signInFrameMarkup('/a"b<c>.svg')).toContain('src="/a&quot;b&lt;c&gt;.svg"')
  })

  it('cannot end its script element early', () => {
    const script = signInFrameScript('/assets/mark.svg')
    const body = script.slice('<script>'.length, -'</script>'.length)
    expect(body).not.toContain('</')
    expect(script.startsWith('<script>')).toBe(true)
  })
})

// The sign-in page's frame in the entry page: the main window paints its background, the form's
// box and its inputs' places from the entry page's own markup while the scripts load, instead of
// a blank placeholder, and the mounted page takes over in the same places. The texts, the fields
// and the window come from the sources the page and the host use; the styles sit in index.html.
// The entry page also starts the entry module itself, so that the frame is painted first.
import type { Plugin } from 'vite'

import appConfig from '../../host/config/app.json'
import { PRODUCT_NAME } from '../src/constants/product'
import { INITIAL_LOGIN_MODE, loginFields } from '../src/views/Login/loginModes'
import { LOGIN_TEXTS } from '../src/views/Login/loginTexts'

/** Where index.html wants the frame's script: inside the element the app mounts on. */
export const FRAME_MARKER = '<!-- sign-in frame -->'

/** The entry page every window loads; other pages of a build are left alone. */
const ENTRY_PAGE_PATH = '/index.html'

/** The mark the sign-in page shows beside the product name. */
const MARK_SOURCE = 'src/assets/icons/kestrova-mark.svg'

/** The page's round tool buttons (server, site, mode) outside debug mode. */
const TOOL_BUTTONS = 3

const HTML_ESCAPES: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }

function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (char) => HTML_ESCAPES[char] ?? char)
}

/** A JavaScript string literal that cannot close the script element it stands in. */
function scriptString(text: string): string {
  return JSON.stringify(text).replace(/</g, '\\u003c')
}

/** The frame's markup, laid out as the sign-in page lays out its first form. */
export function signInFrameMarkup(markUrl: string): string {
  const fields = loginFields(INITIAL_LOGIN_MODE)
    .map(
      (field) =>
        `<div class="sif-item"><span class="sif-label">${escapeHtml(field.label)}</span>` +
        '<div class="sif-content"><div class="sif-input"></div></div></div>',
    )
    .join('')
  const tools = '<span class="sif-circle"></span>'.repeat(TOOL_BUTTONS)
  return (
    '<main class="sif">' +
    `<header class="sif-strip">${escapeHtml(LOGIN_TEXTS.headerStrip)}</header>` +
    '<section class="sif-body">' +
    `<div class="sif-brand"><img class="sif-mark" src="${escapeHtml(markUrl)}" alt="" width="48" height="48">` +
    `<span class="sif-heading">${escapeHtml(PRODUCT_NAME)}</span></div>` +
    `<section class="sif-card"><h1 class="sif-title">${escapeHtml(LOGIN_TEXTS.cardTitle)}</h1>` +
    `<div class="sif-form">${fields}<div class="sif-actions">` +
    `<span class="sif-button sif-button--primary">${escapeHtml(LOGIN_TEXTS.loginButton)}</span>` +
    `<span class="sif-button">${escapeHtml(LOGIN_TEXTS.exitButton)}</span></div></div>` +
    `<div class="sif-tools">${tools}</div></section></section>` +
    `<footer class="sif-footer">${escapeHtml(LOGIN_TEXTS.version)}</footer>` +
    '</main>'
  )
}

/** The module script tag Vite writes for the entry in a build. */
const ENTRY_TAG = /<script type="module" crossorigin src="([^"]+)"><\/script>/

/** The entry page's link that fetches the entry module without running it. */
export const ENTRY_LINK_ID = 'entry-script'

/**
 * How long the framed window waits for its first frame before it starts the scripts anyway: a
 * window that is not shown paints no frame.
 */
const FRAME_PAINT_WAIT_MS = 250

/**
 * The script that starts the front end's entry module and, in the main window at its first route,
 * first puts the frame in place of the placeholder. Every window loads this entry page. WebKit
 * paints nothing while a module script of the page is pending, and the entry takes a while to
 * compile, so the framed window fetches the entry from the start (a preload link) but runs it
 * only once the frame is on screen. Under the dev server, Vite's own module tag runs the entry.
 */
export function signInFrameScript(markUrl: string): string {
  const { label, url } = appConfig.mainWindow
  return (
    '<script>(() => {' +
    'const app = document.currentScript.parentElement;' +
    `const preload = document.getElementById(${JSON.stringify(ENTRY_LINK_ID)});` +
    'let started = preload === null;' +
    'const start = () => {' +
    'if (started) return;' +
    'started = true;' +
    "const entry = document.createElement('script');" +
    "entry.type = 'module';" +
    "entry.crossOrigin = '';" +
    'entry.src = preload.href;' +
    'document.head.append(entry);' +
    '};' +
    'const bridge = window.__KESTROVA__;' +
    `if (bridge && bridge.metadata.label === ${JSON.stringify(label)} && location.pathname === ${JSON.stringify(url)}) {` +
    `app.innerHTML = ${scriptString(signInFrameMarkup(markUrl))};` +
    'requestAnimationFrame(() => setTimeout(start));' +
    `setTimeout(start, ${FRAME_PAINT_WAIT_MS});` +
    '} else start();' +
    '})()</script>'
  )
}

/** The build's entry page fetches its entry module through a preload link; the script runs it. */
export function entryAsPreload(html: string): string {
  const tags = html.match(new RegExp(ENTRY_TAG, 'g')) ?? []
  if (tags.length !== 1) throw new Error(`the entry page has ${tags.length} entry module tags, not one`)
  return html.replace(ENTRY_TAG, `<link rel="modulepreload" crossorigin href="$1" id="${ENTRY_LINK_ID}">`)
}

export function signInFrame(): Plugin {
  let serving = false
  return {
    name: 'kestrova-sign-in-frame',
    configResolved(config) {
      serving = config.command === 'serve'
    },
    transformIndexHtml: {
      order: 'post',
      handler(html, { bundle, path }) {
        // Test builds add pages of their own beside the entry page; those keep their markup.
        if (path !== ENTRY_PAGE_PATH) return html
        if (!html.includes(FRAME_MARKER)) throw new Error(`index.html has no ${FRAME_MARKER}`)
        let markUrl = `/${MARK_SOURCE}`
        if (!serving) {
          const mark = Object.values(bundle ?? {}).find(
            (file) => file.type === 'asset' && file.originalFileNames.includes(MARK_SOURCE),
          )
          if (mark === undefined) throw new Error(`the bundle has no ${MARK_SOURCE}`)
          markUrl = `/${mark.fileName}`
        }
        const page = serving ? html : entryAsPreload(html)
        return page.replace(FRAME_MARKER, signInFrameScript(markUrl))
      },
    },
  }
}

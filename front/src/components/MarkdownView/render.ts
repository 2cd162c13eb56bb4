// Markdown of model answers to HTML: raw HTML in the text is escaped, fenced code in a language
// the highlighter knows is highlighted under a "复制" control that carries the block's text. The
// result still goes through the sanitiser when shown.

import type { HLJSApi } from 'highlight.js'
import 'highlight.js/styles/github.css'
import MarkdownIt from 'markdown-it'

import { COPY_CLASS } from './copyControl'

/** A markdown-it instance. */
export type MarkdownRenderer = ReturnType<typeof MarkdownIt>

const escapeHtml = MarkdownIt().utils.escapeHtml

/** A renderer with raw HTML escaped and `hljs` highlighting the languages it knows. */
export function createRenderer(hljs: HLJSApi): MarkdownRenderer {
  return MarkdownIt({
    html: false,
    linkify: true,
    highlight(code, language) {
      if (!language || !hljs.getLanguage(language)) return ''
      const highlighted = hljs.highlight(code, { language, ignoreIllegals: true }).value
      return (
        `<pre class="markdown-view__code"><span class="${COPY_CLASS}" data-copy="${escapeHtml(code)}">复制</span>` +
        `<code class="hljs language-${escapeHtml(language)}">${highlighted}</code></pre>`
      )
    },
  })
}

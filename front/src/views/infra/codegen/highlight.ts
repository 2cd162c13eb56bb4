// Highlighting of the generated files: the language comes from the file's extension. Java, XML,
// HTML and Vue files use the Java grammar (as the generator's users are used to); JavaScript, SQL
// and TypeScript their own. Anything else is shown as escaped plain text.

import hljs from 'highlight.js/lib/core'
import java from 'highlight.js/lib/languages/java'
import javascript from 'highlight.js/lib/languages/javascript'
import sql from 'highlight.js/lib/languages/sql'
import typescript from 'highlight.js/lib/languages/typescript'

hljs.registerLanguage('java', java)
hljs.registerLanguage('xml', java)
hljs.registerLanguage('html', java)
hljs.registerLanguage('vue', java)
hljs.registerLanguage('javascript', javascript)
hljs.registerLanguage('sql', sql)
hljs.registerLanguage('typescript', typescript)
hljs.registerAliases(['js'], { languageName: 'javascript' })
hljs.registerAliases(['ts'], { languageName: 'typescript' })

/** The file's extension: the text after the last "." of its name (a folder's dot does not count). */
export function languageOf(filePath: string): string {
  const name = filePath.slice(filePath.lastIndexOf('/') + 1)
  const dot = name.lastIndexOf('.')
  return dot < 0 ? '' : name.slice(dot + 1)
}

const ESCAPES: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (character) => ESCAPES[character] as string)
}

/** The code as highlighted HTML; a non-breaking space for an empty result. */
export function highlightCode(filePath: string, code: string): string {
  const language = languageOf(filePath)
  const html = hljs.getLanguage(language) ? hljs.highlight(code, { language, ignoreIllegals: true }).value : escapeHtml(code)
  return html === '' ? '&nbsp;' : html
}

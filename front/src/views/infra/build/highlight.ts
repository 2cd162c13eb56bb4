// Highlighting of the form builder's texts: JSON, and the component template as XML. An instance of
// its own, so the code generator's grammar choices (its "xml" is the Java grammar) stay apart.

import hljsCore from 'highlight.js/lib/core'
import json from 'highlight.js/lib/languages/json'
import xml from 'highlight.js/lib/languages/xml'

const hljs = hljsCore.newInstance()
hljs.registerLanguage('json', json)
hljs.registerLanguage('xml', xml)

export type BuildLanguage = 'json' | 'xml'

/** The text as highlighted HTML (every character of the text escaped by the highlighter). */
export function highlightBuildText(text: string, language: BuildLanguage): string {
  return hljs.highlight(text, { language, ignoreIllegals: true }).value
}

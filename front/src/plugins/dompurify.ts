import type { App } from 'vue'
import VueDOMPurifyHTML from 'vue-dompurify-html'

/**
 * Elements server HTML may not bring into a window: a form (or a control that submits one) would
 * take the exam window away from the app, and a style element would restyle the whole page, so
 * the server could imitate the app's own screens. Inline styles (colours in question texts) stay.
 */
export const FORBIDDEN_TAGS: readonly string[] = [
  'form',
  'input',
  'button',
  'select',
  'option',
  'optgroup',
  'datalist',
  'textarea',
  'fieldset',
  'legend',
  'output',
  'style',
]

/**
 * v-dompurify-html: renders its value as sanitised HTML (scripts, event handlers, forms, form
 * controls and style elements removed); an unchanged value leaves the element alone. Server- and
 * agent-supplied HTML goes through it.
 */
export function setupDompurify(app: App): void {
  app.use(VueDOMPurifyHTML, { default: { FORBID_TAGS: [...FORBIDDEN_TAGS] } })
}

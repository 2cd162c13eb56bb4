import type { App, Directive, DirectiveBinding } from 'vue'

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

type Show = (el: HTMLElement, binding: DirectiveBinding<unknown>) => void

// The sanitiser and its directive are a chunk of their own, fetched when a page first shows
// server HTML: the sign-in page shows none, and its first paint must not wait for them.
let ready: Show | undefined
let loading: Promise<Show> | undefined

/** The library's directive, loaded once on first use (a failed load is tried again next time). */
export function loadSanitizer(): Promise<Show> {
  loading ??= import('vue-dompurify-html')
    .then(({ buildVueDompurifyHTMLDirective }) => {
      const directive = buildVueDompurifyHTMLDirective({ default: { FORBID_TAGS: [...FORBIDDEN_TAGS] } })
      ready = directive.mounted as Show
      return ready
    })
    .catch((error: unknown) => {
      loading = undefined
      throw error
    })
  return loading
}

/** The value each element is to show; one set while the sanitiser loads replaces an earlier one. */
const wanted = new WeakMap<HTMLElement, unknown>()

function show(el: HTMLElement, binding: DirectiveBinding<unknown>): void {
  if (ready) {
    // A value still waiting for the load is shown now, even when it did not change since.
    const waiting = wanted.delete(el)
    ready(el, waiting ? { ...binding, oldValue: undefined } : binding)
    return
  }
  if (binding.oldValue === binding.value && !wanted.has(el)) return
  wanted.set(el, binding.value)
  loadSanitizer()
    .then((render) => {
      if (!wanted.has(el) || wanted.get(el) !== binding.value) return
      wanted.delete(el)
      render(el, { ...binding, oldValue: undefined })
    })
    .catch((error: unknown) => console.error('[页面] HTML 净化模块未加载，内容未显示:', error))
}

/**
 * v-dompurify-html: renders its value as sanitised HTML (scripts, event handlers, forms, form
 * controls and style elements removed); an unchanged value leaves the element alone. Server- and
 * agent-supplied HTML goes through it; nothing is shown unsanitised, also while the sanitiser loads.
 */
export const dompurifyHtml: Directive<HTMLElement, unknown> = { mounted: show, updated: show }

export function setupDompurify(app: App): void {
  app.directive('dompurify-html', dompurifyHtml)
}

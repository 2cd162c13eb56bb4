import type { App } from 'vue'
import VueDOMPurifyHTML from 'vue-dompurify-html'

/**
 * v-dompurify-html: renders its value as sanitised HTML (scripts and event handlers removed);
 * an unchanged value leaves the element alone. Server- and agent-supplied HTML goes through it.
 */
export function setupDompurify(app: App): void {
  app.use(VueDOMPurifyHTML)
}

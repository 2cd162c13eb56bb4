import type { Directive } from 'vue'

/** v-mountedFocus: focuses its element once it is in the page. */
export const mountedFocus: Directive<HTMLElement> = {
  mounted(el) {
    el.focus()
  },
}

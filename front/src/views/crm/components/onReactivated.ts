import { onActivated } from 'vue'

/**
 * Runs `reload` whenever a kept-alive page is shown again; the first showing is left to the page's
 * own first load, so that entering the page loads once.
 */
export function onReactivated(reload: () => unknown): void {
  let first = true
  onActivated(() => {
    if (first) {
      first = false
      return
    }
    void reload()
  })
}

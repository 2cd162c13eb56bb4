// A test double of the system clipboard for pages that copy text: what the page writes is kept in
// window.__copied; while window.__hasClipboard is false the page finds no clipboard at all.

/** Installs the recording clipboard in `page` before its scripts run; `available` is its first state. */
export function recordingClipboard(page, { available = true } = {}) {
  return page.addInitScript((startsAvailable) => {
    window.__copied = []
    window.__hasClipboard = startsAvailable
    const recorder = { writeText: async (text) => void window.__copied.push(text) }
    Object.defineProperty(navigator, 'clipboard', { configurable: true, get: () => (window.__hasClipboard ? recorder : undefined) })
  }, available)
}

/** Starts the front end afresh in this window. */
export function reloadWindow(): void {
  window.location.reload()
}

/** Buttons and links of the look-alike pages only note that they were used. */
export function logAction(text: string): void {
  console.info(`[系统设置] ${text}`)
}

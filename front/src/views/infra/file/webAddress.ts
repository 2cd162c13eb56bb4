/** Whether `address` is a web address (http or https): the only kind a stored file is fetched or opened from. */
export function isWebAddress(address: string): boolean {
  try {
    const protocol = new URL(address).protocol
    return protocol === 'http:' || protocol === 'https:'
  } catch {
    return false
  }
}

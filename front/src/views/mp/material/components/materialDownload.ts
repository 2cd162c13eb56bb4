import { safeHref } from '../../components/safeLink'

/** Opens a material's address in a new window; addresses other than http(s) are not opened. */
export function openMaterial(url: string | undefined): void {
  const address = safeHref(url)
  if (address) window.open(address, '_blank', 'noopener')
}

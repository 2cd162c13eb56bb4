/**
 * The documentation base of this build (VITE_DOC_BASE_URL), without trailing slashes; the empty
 * text when the build sets none, which hides every documentation hint.
 */
export function documentationBase(base: string | undefined = import.meta.env.VITE_DOC_BASE_URL): string {
  return (base ?? '').trim().replace(/\/+$/, '')
}

/** The address of a page's documentation, or the empty text when no base is configured. */
export function documentationAddress(path: string, base: string = documentationBase()): string {
  if (!base || !path) return ''
  if (/^https?:\/\//i.test(path)) return path
  return `${base}/${path.replace(/^\/+/, '')}`
}

import { t } from '@/hooks/web/useI18n'

/** "<app title> - <page title>", the page title translated when it is a message key. */
export function pageTitle(appTitle: string, metaTitle: unknown): string {
  if (typeof metaTitle !== 'string' || metaTitle === '') return appTitle
  return `${appTitle} - ${t(metaTitle)}`
}

/** Writes the document title, only when it changes. */
export function applyDocumentTitle(title: string, doc: Document = document): void {
  if (doc.title !== title) doc.title = title
}

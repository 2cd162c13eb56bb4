import type { InjectionKey } from 'vue'
import { inject } from 'vue'

export type ReloadPage = () => Promise<void>

export const RELOAD_PAGE_KEY: InjectionKey<ReloadPage> = Symbol('reloadPage')

/** The page view's "reload": shows the current page afresh. */
export function useReloadPage(): ReloadPage {
  const reload = inject(RELOAD_PAGE_KEY)
  if (!reload) throw new Error('useReloadPage() is only available inside the main layout')
  return reload
}

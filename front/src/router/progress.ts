// The bar's script and style are a chunk of their own, fetched on the first navigation: the
// window's first page must not wait for them. Calls made before it arrives are replayed in order,
// so the bar ends up in the state of the last call.

import type { NProgress } from 'nprogress'

type ProgressBar = Pick<NProgress, 'start' | 'done'>

let bar: ProgressBar | undefined
let loading: Promise<void> | undefined
let wanted: 'start' | 'done' | undefined

function loadBar(): Promise<void> {
  loading ??= Promise.all([import('nprogress'), import('nprogress/nprogress.css')])
    .then(([module]) => {
      const nprogress = module.default
      nprogress.configure({ showSpinner: false })
      bar = nprogress
      if (wanted === 'start') bar.start()
    })
    .catch((error: unknown) => {
      // Only the bar is missing then; navigation goes on without it.
      console.error('[路由] 进度条加载失败:', error)
    })
  return loading
}

/** The thin progress bar shown while a navigation resolves. */
export const progress = {
  start(): void {
    wanted = 'start'
    if (bar) bar.start()
    else void loadBar()
  },
  done(): void {
    wanted = 'done'
    if (bar) bar.done()
    else void loadBar()
  },
}

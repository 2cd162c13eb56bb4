import NProgress from 'nprogress'
import 'nprogress/nprogress.css'

NProgress.configure({ showSpinner: false })

/** The thin progress bar shown while a navigation resolves. */
export const progress = {
  start(): void {
    NProgress.start()
  },
  done(): void {
    NProgress.done()
  },
}

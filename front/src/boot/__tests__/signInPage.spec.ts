import { afterEach, describe, expect, it, vi } from 'vitest'

import { prefetchSignInPage, SIGN_IN_VIEW } from '../signInPage'
import { viewAt } from '@/router/viewRegistry'

afterEach(() => {
  vi.restoreAllMocks()
})

describe('prefetchSignInPage', () => {
  it('loads the page the Login route shows', () => {
    expect(viewAt(SIGN_IN_VIEW)).not.toBe(viewAt('Error/404.vue'))
    const load = vi.fn(async () => ({}))
    prefetchSignInPage(load)
    expect(load).toHaveBeenCalledTimes(1)
  })

  it('logs a page that cannot load instead of dropping the failure', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const failure = new Error('Failed to fetch dynamically imported module')
    prefetchSignInPage(() => Promise.reject(failure))
    await vi.waitFor(() => expect(logged).toHaveBeenCalledWith('[启动] 预取登录页失败:', failure))
  })
})

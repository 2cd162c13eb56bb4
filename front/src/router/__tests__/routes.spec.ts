import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'

import App from '@/App.vue'

import { routes } from '../routes'

function makeRouter() {
  return createRouter({ history: createMemoryHistory(), routes })
}

async function renderAt(address: string) {
  const router = makeRouter()
  await router.push(address)
  await router.isReady()
  const wrapper = mount(App, { global: { plugins: [router] } })
  // Route pages are lazy chunks: let their imports settle before reading the page.
  await flushPromises()
  return { router, wrapper }
}

describe('routes', () => {
  it.each([
    { address: '/', path: '/login' },
    { address: '/login', path: '/login' },
    { address: '/login?redirect=%2Fhome#top', path: '/login' },
  ])('sends $address to the Login page', async ({ address, path }) => {
    const { router, wrapper } = await renderAt(address)
    expect(router.currentRoute.value.name).toBe('Login')
    expect(router.currentRoute.value.path).toBe(path)
    expect(wrapper.find('[data-test="product-name"]').exists()).toBe(true)
  })

  it.each(['/no-such-page', '/login/extra', '/Login-missing/deep/path'])(
    'shows the not-found page for %s',
    async (address) => {
      const { router, wrapper } = await renderAt(address)
      expect(router.currentRoute.value.name).toBeUndefined()
      expect(router.currentRoute.value.path).toBe(address)
      expect(wrapper.find('h1').text()).toBe('404')
      expect(wrapper.find('[data-test="product-name"]').exists()).toBe(false)
    },
  )

  it('leads from the not-found page back to the start, which is the Login page', async () => {
    const { router, wrapper } = await renderAt('/nowhere')
    await wrapper.find('a').trigger('click')
    await flushPromises()
    expect(router.currentRoute.value.name).toBe('Login')
    expect(wrapper.find('[data-test="product-name"]').text()).toBe('Kestrova')
  })

  it('loads each page lazily, so every page builds into its own chunk', () => {
    const pageRoutes = makeRouter()
      .getRoutes()
      .filter((route) => !route.redirect)
    expect(pageRoutes.length).toBeGreaterThan(0)
    for (const route of pageRoutes) {
      const page = route.components?.default
      expect(typeof page, `route ${route.path}`).toBe('function')
    }
  })
})
